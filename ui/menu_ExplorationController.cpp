/*
 * Builds the exploration sheet in code and keeps its widgets in step with the game. OnCreate
 * assembles the widget tree and stores pointers to the parts that change, OnOpen fills them, and
 * UpdateState refreshes them from then on. The worker numbers live in the slider member:
 * ShowSlider copies them to the engine widget, and the widget's change event carries a drag back
 * into the member. The button handlers act on that member, on the distance badges or on the map
 * selection.
 */
#include "ui/menu_ExplorationController.h"

#include <cmath>
#include <limits>
#include <optional>

#include "audio/AudioUI.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Ui.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "map/Map.h"
#include "progression/Exploration.h"
#include "rules/PlayRules.h"
#include "ui/Config.h"
#include "ui/ExplorationTimeText.h"
#include "ui/effects/DistanceIndicatorController.h"
#include "ui/menus/MenuSheet.h"
#include "ui/panel_ProgressBar.h"
#include "ui/shell/ShellArt.h"

using engine::UiBlueprint;

// OnCreate registers the instance; the search by tag serves callers that come earlier. A search
// that finds nothing leaves the pointer null, so the next call searches again and callers must be
// ready for null.
menu_ExplorationController* menu_ExplorationController::Instance() {
    if (instance) return instance;
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* object = scene->FindWithTag("ExplorationMenu"))
            instance = object->GetComponent<menu_ExplorationController>();
    return instance;
}

void menu_ExplorationController::OnCreate() {
    instance = this;
    const auto rounded = [](UiBlueprint blueprint) { return MenuSheet::Art(std::move(blueprint), "button/white"); };
    // These two are needed only to wire up the progress bar, so they stay local. They are read
    // after Build, which creates the widgets they are bound to.
    engine::UiImage* fill = nullptr;
    engine::UiElement* barRect = nullptr;
    UiBlueprint sheet = MenuSheet::Sheet(
        "ExplorationPanel", "Exploration", 1080.0f, [this] { Toggle(); },
        {
            MenuSheet::Label("PointsText", "", 52, true)
                .Anchors({0, 1}, {1, 1}, {16, -80}, {-16, 0})
                .Align(engine::TextAlign::Left)
                .Bind(explorePointsText),
            rounded(UiBlueprint::Image("ProgressBar"))
                .Anchors({0, 1}, {1, 1}, {16, -170}, {-16, -100})
                .Color({214, 205, 186, 255})
                .Bind(barRect)
                .Add<panel_ProgressBar>()
                .Child(rounded(UiBlueprint::Image("Fill")).Color(Config::ProgressBarColor()).Bind(fill)),
            MenuSheet::Label("TimeText", "", 40)
                .Anchors({0, 1}, {1, 1}, {16, -250}, {-16, -180})
                .TextColor(MenuSheet::SoftInk)
                .Align(engine::TextAlign::Left)
                .Bind(progressTimeText),
            MenuSheet::Label("WorkersLabel", "Explorers", 44, true)
                .Anchors({0, 1}, {0.5f, 1}, {16, -350}, {0, -280})
                .Align(engine::TextAlign::Left),
            MenuSheet::Label("WorkersCount", "0", 44, true)
                .Anchors({0.5f, 1}, {1, 1}, {0, -350}, {-16, -280})
                .Align(engine::TextAlign::Right)
                .Bind(workersCount),
            MenuSheet::ActionButton("MaxButton", "Max")
                .Anchors({1, 1}, {1, 1}, {-260, -490}, {-16, -370})
                .Color(Config::ButtonBronze())
                .OnClick([this] { OnMaxButtonTouch(); })
                .Bind(maxExplorersButton),
            MenuSheet::ActionButton("QuickExploreButton", "Explore a tile")
                .Anchors({0, 1}, {0.5f, 1}, {16, -680}, {-12, -540})
                .OnClick([this] { OnQuickExploreTouch(); })
                .Bind(quickExploreButton),
            MenuSheet::ActionButton("TradeInButton", "Trade 10 points")
                .Anchors({0.5f, 1}, {1, 1}, {12, -680}, {-16, -540})
                .Color(Config::ButtonGold())
                .OnClick([this] {
                    // The trade-in gets the middle of the button as its touch position: a
                    // rectangle at x 100 with width 200 gives 200.
                    const engine::Rect at = tradeInButton ? tradeInButton->ScreenRect() : engine::Rect{};
                    tradeIn.Touch(at.x + at.width * 0.5f, at.y + at.height * 0.5f);
                })
                .Bind(tradeInButton),
            MenuSheet::ActionButton("DistancesButton", "Show distances")
                .Anchors({0, 1}, {1, 1}, {16, -860}, {-16, -720})
                .Color(Config::ButtonBronze())
                .OnClick([this] { OnDistancesTouch(); })
                .Bind(distancesButton),
        });
    engine::SceneObject& panel = sheet.Build(Object().GetScene(), &Object());
    mainPanel = panel.GetComponent<engine::UiElement>();
    if (engine::SceneObject* bar = barRect ? &barRect->Object() : nullptr) {
        progressBar = bar->GetComponent<panel_ProgressBar>();
        // The blueprint only adds the bar component, so its fill image, its outer rectangle and
        // its smallest value are handed over here.
        progressBar->progressBar = fill;
        progressBar->mainRect = barRect;
        progressBar->smallestValue = 70.0f;
    }
    if (engine::SceneObject* content = panel.FindChild("Content")) {
        // The slider is added to the finished Content object rather than through the blueprint.
        // Its right edge at -300 stays 40 units clear of the Max button, which starts at -260, so
        // move both together.
        workersSlider = &MenuSheet::AddSlider(Object().GetScene(), *content, "WorkersSlider", {0, 1}, {1, 1},
                                              {40, -480}, {-300, -380});
        // The widget counts from 0 to the maximum, while OnValueChange expects a share of it: 3
        // out of 12 arrives as 0.25. A maximum of 0 sends 0 instead of dividing by zero.
        // ShowSlider then puts the widget on the value the member settled on, which may differ
        // from where the drag ended.
        workersSlider->ValueChanged.Add(this, [this](float v) {
            slider.OnValueChange(slider.maximum > 0 ? v / static_cast<float>(slider.maximum) : 0.0f);
            ShowSlider();
        });
    }
    panel.SetActive(false);
}

// The slider's handler captures this object, so it has to be removed before the object is gone.
// The instance is cleared only if it is still this one, so a menu that registered later keeps its
// place.
void menu_ExplorationController::OnDestroy() {
    if (workersSlider) workersSlider->ValueChanged.Remove(this);
    if (instance == this) instance = nullptr;
}

// The slider member is refreshed before ShowSlider copies its fields. The explicit ShowSlider call
// is needed because UpdateState calls it only when the maximum changes during its own update.
void menu_ExplorationController::OnOpen() {
    slider.RefreshUI();
    ShowSlider();
    tradeIn.UpdateUI();
    UpdateState();
}

// Runs inside the ValueChanged handler as well, so a SetValue that raised that event here would
// lead straight back into this method.
void menu_ExplorationController::ShowSlider() {
    if (workersCount) workersCount->text = slider.countText;
    if (!workersSlider) return;
    // The range is set before the value, so the value is not placed against an outdated maximum. A
    // negative maximum counts as 0.
    workersSlider->maxValue = static_cast<float>(std::max(slider.maximum, 0));
    workersSlider->SetValue(static_cast<float>(slider.setValue), false);
}

// Polls the game state instead of listening to events. The slider widget is touched only when the
// maximum has changed, for example from 5 to 6 workers; drags and the Max button call ShowSlider
// themselves.
void menu_ExplorationController::UpdateState() {
    const int maximumBefore = slider.maximum;
    slider.Update();
    if (slider.maximum != maximumBefore) ShowSlider();
    const ExplorationProgress progress = ExplorationProgress::Current();
    if (progressBar) progressBar->SetValue(static_cast<float>(progress.Fraction()));
    if (progressTimeText) progressTimeText->text = progress.TimeText();
    if (explorePointsText) explorePointsText->text = progress.PointsText();
    if (quickExploreButton) {
        const bool canExplore = progress.points > 0;
        quickExploreButton->interactable = canExplore;
        quickExploreButton->color = canExplore ? Config::ButtonGreen() : Config::ButtonDisabled();
    }
    if (distancesButton)
        if (auto* label = distancesButton->Object().GetComponentInChildren<engine::UiText>()) {
            // The label is derived from the badges' own state on each update, so it stays right
            // when something else toggles them. Without a badge controller they count as hidden.
            const DistanceIndicatorController* badges = DistanceIndicatorController::Instance();
            label->text = badges && badges->Active() ? "Hide distances" : "Show distances";
        }
    // Refreshed first, because its shown and enabled flags are read just below.
    tradeIn.UpdateUI();
    if (tradeInButton) {
        tradeInButton->Object().SetActive(tradeIn.shown);
        tradeInButton->interactable = tradeIn.enabled;
    }
}

void menu_ExplorationController::OnDistancesTouch() {
    AudioUI::PlayButtonDown();
    DistanceIndicatorController::Toggle();
    UpdateState();
}

// Passes 1.0, the full share of the range, after refreshing the member, then moves the widget to
// the result.
void menu_ExplorationController::OnMaxButtonTouch() {
    AudioUI::PlayButtonDown();
    slider.RefreshUI();
    slider.SetSliderValue(1.0f);
    ShowSlider();
}

// A linear search over the fringe that ends in an ordinary map selection; it spends no points
// itself. The strict comparison keeps the first of several equally near tiles.
void menu_ExplorationController::OnQuickExploreTouch() {
    // The middle of the view on the isometric grid: x - y = 2 wx, x + y = 4 wy.
    Vec2 centre{0.0f, 0.0f};
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* cameraObject = scene->FindWithTag("MainCamera"))
            if (const auto* camera = cameraObject->GetComponent<engine::Camera>()) {
                // Solving the two equations gives x = wx + 2 wy and y = 2 wy - wx. A camera at (3,
                // 5) looks at grid point (13, 7): the difference is 6 = 2 * 3 and the sum is 20 =
                // 4 * 5. Without a camera the centre stays at (0, 0).
                const Vec3 p = camera->Position();
                centre = {p.x + 2.0f * p.y, 2.0f * p.y - p.x};
            }
    std::optional<GridPos> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const GridPos& p : Exploration::Fringe()) {
        // WhyNotExplore returns a reason; an empty one means the tile may be explored.
        if (!PlayRules::WhyNotExplore(p).empty()) continue;
        // The distance is measured in grid cells, not on screen: from (13, 7) to tile (16, 11) it
        // is 5.
        const float d = std::hypot(static_cast<float>(p.x) - centre.x, static_cast<float>(p.y) - centre.y);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    // With no explorable tile on the fringe the touch ends here, without a sound and with the
    // selection unchanged.
    if (!best) return;
    AudioUI::PlayButtonDown();
    Map::Select(*best);
}
