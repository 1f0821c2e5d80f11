// Researches: which researches are complete, with the event raised on every change and the save record.
#pragma once
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/Event.h"
#include "progression/Research.h"
#include "progression/ResearchEventArgs.h"

class Researches {
public:
    static inline Event<const ResearchEventArgs&> ResearchEvent;

    // The stored state; false for a type never set.
    static bool IsComplete(const std::string& type);
    static bool IsComplete(const Research& research) { return IsComplete(research.Type()); }
    // Whether every listed research is complete; true for an empty list.
    static bool IsComplete(const std::vector<std::string>& types);
    static bool AllComplete(const std::vector<std::string>& types) { return IsComplete(types); }

    // Stores the state (an unknown type is stored too, with an error line) and raises ResearchEvent.
    static void SetResearchState(const std::string& research, bool completionStatus);
    static void SetComplete(const std::string& type, bool complete) { SetResearchState(type, complete); }

    // Makes sure the table holds an entry (false) for every research of the tree when it is empty.
    static void Init();

    static const std::map<std::string, bool>& States() { return completedResearches; }

    static void Save(std::ostream& stream);
    // Replaces the states without raising events.
    static void Load(std::istream& stream);

    static void ClearAll();

private:
    static void FillIfEmpty();
    static inline std::map<std::string, bool> completedResearches;
};
