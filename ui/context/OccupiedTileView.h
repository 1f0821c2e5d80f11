// OccupiedTileView: the widgets of the occupied face: the building's preview and efficiency, and the upgrade,
// details and refund tabs.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ui/context/ContextFaceView.h"

// Forward declarations are enough here because the header uses these types only through pointers
// and references; code that calls their members needs their own headers.
class ImageBlinker;
class PanelOccupiedTile;
class panel_ResourceRateController;

class OccupiedTileView {
public:
    static constexpr float Height = 820.0f;

    engine::UiBlueprint Blueprint(PanelOccupiedTile& face, std::function<void()> onClose);
    void Sync(PanelOccupiedTile& face, float seconds);

    ContextFaceView frame;

private:
    // Groups the widgets of one icon-and-text pair, so that rates, upgrade costs and refunds can
    // share the static helpers below. The pointers start null and must not be followed before
    // something has set them.
    struct IconText {
        engine::UiElement* group = nullptr;
        engine::UiImage* icon = nullptr;
        engine::UiText* text = nullptr;
    };
    static engine::UiBlueprint IconTextSpec(const std::string& name, IconText& bind, float fontSize);
    static void ShowRate(IconText& view, const panel_ResourceRateController& rate, engine::Color defaultColor);
    // Being static, it reaches no view field by itself: the caller chooses which vector of cells
    // it works on, so one helper can serve both costs and refunds.
    static engine::UiBlueprint GridSpec(const std::string& name, std::vector<IconText>& cells, float top);

    engine::UiImage* tileImage = nullptr;
    engine::UiImage* buildingImage = nullptr;
    engine::UiText* efficiency = nullptr;
    // Both arrays have three slots, matching the three values of p_OccupiedTileTabController::Tab;
    // a further tab means growing both arrays and the enum together.
    std::array<engine::UiButton*, 3> tabButtons{};
    std::array<engine::UiElement*, 3> tabPages{};
    // Upgrade tab.
    IconText upgradeRate;
    std::vector<IconText> upgradeCosts;
    engine::UiText* costLabel = nullptr;
    engine::UiText* needMoreResearch = nullptr;
    engine::UiText* noUpgradeAvailable = nullptr;
    engine::UiButton* upgradeButton = nullptr;
    engine::UiText* upgradeCaption = nullptr;
    // Details tab.
    engine::UiText* description = nullptr;
    engine::UiElement* componentRowGroup = nullptr;
    std::vector<engine::UiImage*> components;
    std::vector<engine::UiImage*> componentAlerts;
    ImageBlinker* componentBlinker = nullptr;
    IconText capacityRate;
    IconText realRate;
    // Refund tab.
    std::vector<IconText> refunds;
    IconText lostRate;
    engine::UiButton* refundButton = nullptr;

    std::string shownTile;
    std::string shownBuilding;
};
