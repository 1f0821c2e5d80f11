// menu_ExplorationController: the exploration menu. Workers for exploration on a slider, the progress to the
// next explore point, the points left, the max-workers button, quick explore, the trade-in and the button
// that shows the distance badges.
#pragma once
#include "ui/ExplorationWorkersSlider.h"
#include "ui/Menu.h"
#include "ui/context/panel_TradeIn.h"

namespace engine {
class UiButton;
class UiImage;
class UiSlider;
class UiText;
} // namespace engine
class panel_ProgressBar;

class menu_ExplorationController : public Menu {
public:
    menu_ExplorationController() { slideSeconds = 0.6f; }

    std::string StateKey() const override { return "ExplorationMenu"; }
    // The component on the object tagged "ExplorationMenu".
    static menu_ExplorationController* Instance();

    void OnCreate() override;
    void OnDestroy() override;
    void UpdateState() override;

    // Every free worker goes exploring.
    void OnMaxButtonTouch();
    // Selects the explorable fringe tile nearest the middle of the view, which opens its context menu.
    void OnQuickExploreTouch();
    // Shows or hides the distance badges over the fog around the explored area.
    void OnDistancesTouch();

    ExplorationWorkersSlider slider;
    panel_TradeIn tradeIn;

protected:
    void OnOpen() override;

private:
    void ShowSlider();

    static inline menu_ExplorationController* instance = nullptr;
    engine::UiSlider* workersSlider = nullptr;
    engine::UiText* workersCount = nullptr;
    engine::UiText* progressTimeText = nullptr;
    engine::UiText* explorePointsText = nullptr;
    panel_ProgressBar* progressBar = nullptr;
    engine::UiButton* quickExploreButton = nullptr;
    engine::UiButton* maxExplorersButton = nullptr;
    engine::UiButton* tradeInButton = nullptr;
    engine::UiButton* distancesButton = nullptr;
};
