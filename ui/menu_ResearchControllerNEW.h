// menu_ResearchControllerNEW: the research menu's selection and the purchase of the selected research.
#pragma once
#include <string>

#include "progression/Research.h"

class menu_ResearchControllerNEW {
  public:
    enum class ResearchState { Completed, Available, Discovered, Undiscovered };

    // How the tech tree shows a research (the first state that applies).
    static ResearchState StateOf(const Research& research);

    // Only a research that can be bought (or is complete) can be selected.
    static void Select(const std::string& researchType);
    static const std::string& Selected() { return selected; }
    static void ClearSelection() { selected.clear(); }
    // Buys the selected research: pays its cost and completes it at once.
    static void Research();

  private:
    static inline std::string selected;
};
