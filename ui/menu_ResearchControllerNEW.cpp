#include "ui/menu_ResearchControllerNEW.h"

#include "progression/Researches.h"
#include "progression/ResearchesData.h"
#include "rules/PlayRules.h"

menu_ResearchControllerNEW::ResearchState menu_ResearchControllerNEW::StateOf(const ::Research& research) {
    if (Researches::IsComplete(research)) return ResearchState::Completed;
    if (research.Available()) return ResearchState::Available;
    if (research.Discovered()) return ResearchState::Discovered;
    return ResearchState::Undiscovered;
}

void menu_ResearchControllerNEW::Research() {
    if (selected.empty()) return;
    PlayRules::Research(selected);
}

void menu_ResearchControllerNEW::Select(const std::string& researchType) {
    const ::Research* research = ResearchesData::GetData(researchType);
    if (!research) return;
    const ResearchState state = StateOf(*research);
    if (state == ResearchState::Completed || state == ResearchState::Available) selected = researchType;
}
