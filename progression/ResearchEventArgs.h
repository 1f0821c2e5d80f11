// The arguments of Researches::ResearchEvent: which research changed and its new state.
#pragma once
#include <string>

struct ResearchEventArgs {
    std::string Research;
    bool Completed = false;
};
