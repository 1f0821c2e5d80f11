/*
 * Listens to research changes and applies what a completed one brings: redrawn fringe tiles,
 * efficiency modifiers or a higher explore-point cap. It then looks for buildings whose last
 * missing prerequisite this was and announces them. Create and Destroy bracket the subscription.
 */
#include "progression/ResearchCompletedHandler.h"

#include <algorithm>

#include "core/GameInterface.h"
#include "core/Prompt.h"
#include "economy/BuildingsData.h"
#include "map/Map.h"
#include "progression/EfficiencyResearchesData.h"
#include "progression/Exploration.h"
#include "progression/Researches.h"

namespace {
// Its address is the subscription key shared by Create and Destroy; the value is not used.
int owner = 0;
} // namespace

void ResearchCompletedHandler::Create() {
    // Removing first leaves one handler after a repeated Create, so effects are not applied twice
    // per event.
    Researches::ResearchEvent.Remove(&owner);
    Researches::ResearchEvent.Add(&owner, [](const ResearchEventArgs& args) { OnResearchComplete(args); });
}

void ResearchCompletedHandler::Destroy() { Researches::ResearchEvent.Remove(&owner); }

void ResearchCompletedHandler::OnResearchComplete(const ResearchEventArgs& args) {
    // The event is also raised when a research is set back to incomplete, which has no effect
    // here.
    if (!args.Completed) return;
    const std::string& research = args.Research;
    if (research == "scouting" || research == "sailing") {
        // Which tiles are explorable has changed; no building waits for these two.
        Map::RefreshFringeTiles();
        return;
    }
    if (EfficiencyResearchesData::IsEfficiencyResearch(research))
        EfficiencyResearchesData::ApplyEfficiencyResearch(research);
    else if (research == "points1" || research == "points2")
        Exploration::SetExplorePointsCap(Exploration::ExplorePointsCap() + 4);

    for (const Building::Data& building : BuildingsData::BuildingTypes()) {
        const auto& needs = building.prerequisites;
        if (needs.empty() || std::find(needs.begin(), needs.end(), research) == needs.end()) continue;
        // The new state is stored before the event is raised, so this research already counts as
        // complete in the test.
        if (!Researches::IsComplete(needs)) continue;
        Prompt* shown = GameInterface::Current().ShowNewBuilding(building.Type);
        if (shown && shown->Active()) {
            // Input is held just for a prompt that is really open, because its OnClose is what
            // releases it again.
            GameInterface::Current().HoldInput();
            shown->OnClose = [] { GameInterface::Current().ReleaseInput(); };
        }
    }
}
