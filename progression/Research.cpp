/*
 * Derives both answers afresh from the completion states in Researches: with one of two
 * prerequisites complete, a research is discovered but not yet available.
 */
#include "progression/Research.h"

#include "progression/Researches.h"

bool Research::Available() const { return Researches::IsComplete(prerequisites); }

bool Research::Discovered() const {
    if (prerequisites.empty()) return true;
    for (const std::string& p : prerequisites)
        if (Researches::IsComplete(p)) return true;
    return false;
}
