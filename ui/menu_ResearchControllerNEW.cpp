#include "ui/menu_ResearchControllerNEW.h"

#include "core/Log.h"
#include "economy/ResourceNetworkValues.h"
#include "economy/ResourcePool.h"
#include "progression/Researches.h"
#include "progression/ResearchesData.h"

menu_ResearchControllerNEW::ResearchState menu_ResearchControllerNEW::StateOf(const ::Research& research) {
    if (Researches::IsComplete(research)) return ResearchState::Completed;
    if (research.Available()) return ResearchState::Available;
    if (research.Discovered()) return ResearchState::Discovered;
    return ResearchState::Undiscovered;
}

void menu_ResearchControllerNEW::Research() {
    if (selected.empty() || Researches::IsComplete(selected)) return;
    const ::Research* research = ResearchesData::GetData(selected);
    if (!research) return;
    if (!ResourcePool::CanAfford(research->Cost())) {
        Log::Print("(menu_ResearchController) Not enough resources!");
        return;
    }
    ResourcePool::SubtractAsset(research->Cost());
    const ResourceNetworkValues* flow = ResourcePool::RealResourceFlow();
    bool reevaluate = false;
    for (const Stock& cost : research->Cost())
        if (flow && flow->GrossRevenues[cost.resource].amount < 0.0) reevaluate = true;
    if (reevaluate) ResourcePool::Rebuild();
    Researches::SetResearchState(research->Type(), true);
    Log::Print("(menu_ResearchController) Research complete!");
}

void menu_ResearchControllerNEW::Select(const std::string& researchType) {
    const ::Research* research = ResearchesData::GetData(researchType);
    if (!research) return;
    const ResearchState state = StateOf(*research);
    if (state == ResearchState::Completed || state == ResearchState::Available) selected = researchType;
}
