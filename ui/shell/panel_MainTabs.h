// panel_MainTabs: the bar of main tabs at the bottom of the screen (on the object tagged "MainTabs"). Each tab
// button toggles its menu (the Menu found by the menu's tag) and carries a count badge; the objectives tab
// and its badge sit beside the four of the menus.
#pragma once
#include <string>

#include "engine/Component.h"

class panel_Alerts;
namespace engine {
class UiButton;
}

class panel_MainTabs : public engine::Component {
public:
    panel_Alerts* exploreAlerts = nullptr;
    panel_Alerts* researchesAlerts = nullptr;
    panel_Alerts* inventoryAlerts = nullptr;
    panel_Alerts* shopAlerts = nullptr;
    panel_Alerts* objectivesAlerts = nullptr;
    engine::UiButton* exploreButton = nullptr;
    engine::UiButton* researchesButton = nullptr;
    engine::UiButton* inventoryButton = nullptr;
    engine::UiButton* shopButton = nullptr;
    engine::UiButton* objectivesButton = nullptr;

    panel_Alerts* ExploreAlerts() const { return exploreAlerts; }
    panel_Alerts* ResearchesAlerts() const { return researchesAlerts; }
    panel_Alerts* InventoryAlerts() const { return inventoryAlerts; }
    panel_Alerts* ShopAlerts() const { return shopAlerts; }
    engine::UiButton* ExploreButton() const { return exploreButton; }
    engine::UiButton* ResearchesButton() const { return researchesButton; }
    engine::UiButton* InventoryButton() const { return inventoryButton; }
    engine::UiButton* ShopButton() const { return shopButton; }

    // The component on the object tagged "MainTabs", if any.
    static panel_MainTabs* Instance();
    // The tab button's action: toggles the menu on the object with the tag (nothing when there is none yet).
    static void ToggleMenu(const std::string& menuTag);

    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline panel_MainTabs* instance = nullptr;
};
