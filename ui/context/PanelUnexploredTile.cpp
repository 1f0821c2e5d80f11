/*
 * Shows the remaining explore points and carries out exploring for the selected tile. UpdateState
 * reruns UpdateUI, so text and button follow the rules as they change, while the explore event
 * decides whether this face stays or gives way to another.
 */
#include "ui/context/PanelUnexploredTile.h"

#include <fmt/format.h>

#include "audio/AudioUI.h"
#include "map/Map.h"
#include "rules/PlayRules.h"

void PanelUnexploredTile::In(Corvex::StateMachine::IStateMachine* stateMachine) {
    Exploration::ExploreEvent.Add(this, [this](const ExploreEventArgs& e) { OnExplore(e); });
    title = "Unexplored";
    ContextMenuState::In(stateMachine);
}

void PanelUnexploredTile::Out() {
    Exploration::ExploreEvent.Remove(this);
    exploreEnabled = false;
    ContextMenuState::Out();
}

void PanelUnexploredTile::UpdateUI() {
    const MapTile* tile = Map::Selected();
    if (!tile || !Exploration::IsExplorable(tile->Position())) {
        explorePointsText = "Cannot explore this tile.";
        exploreEnabled = false;
        return;
    }
    explorePointsText = fmt::format("{0}/{1} remaining", Exploration::ExplorePoints(), Exploration::ExplorePointsCap());
    exploreEnabled = active && PlayRules::WhyNotExplore(tile->Position()).empty();
}

void PanelUnexploredTile::OnExploreButton() {
    const MapTile* tile = Map::Selected();
    // An empty reason means exploring is allowed. The rules are asked again at the press instead
    // of relying on exploreEnabled, which holds the answer of the last UpdateUI.
    if (!tile || !AcceptsPresses() || !PlayRules::WhyNotExplore(tile->Position()).empty()) return;
    AudioUI::PlayExplore();
    PlayRules::Explore(tile->Position());
}

void PanelUnexploredTile::OnExplore(const ExploreEventArgs&) {
    const MapTile* tile = Map::Selected();
    if (!tile || !machine) return;
    // The event's argument is not read: if the selected tile is still unexplored, only the figures
    // are refreshed.
    if (!Exploration::IsExplored(tile->Position()))
        UpdateUI();
    else
        ShowFaceForSelection();
}
