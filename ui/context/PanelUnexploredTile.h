// PanelUnexploredTile: the face of a tile under fog: the explore points and the explore button.
#pragma once
#include <string>

#include "progression/Exploration.h"
#include "ui/context/ContextMenuState.h"

class PanelUnexploredTile : public ContextMenuState {
public:
    std::string StateKey() const override { return "Unexplored"; }
    void In(Corvex::StateMachine::IStateMachine* stateMachine) override;
    void Out() override;
    void UpdateState() override { UpdateUI(); }
    void UpdateUI() override;

    // Explores the selected tile when the face takes presses and the rules allow it.
    void OnExploreButton();

    std::string explorePointsText;
    bool exploreEnabled = false;

private:
    void OnExplore(const ExploreEventArgs& e);
};
