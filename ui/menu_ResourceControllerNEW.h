// menu_ResourceControllerNEW: the resource bar at the top of the screen, on the object tagged "ResourceList".
// Closed it shows the quick bar (the selected building's resources, else the held ones that come last in the
// table); the drop-down tab, shown above four known resources, opens every known resource in rows.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ui.h"
#include "ui/resources/ResourceDisplayView.h"
#include "ui/resources/panel_ResourceList.h"
#include "ui/resources/panel_ResourceRow.h"

class menu_ResourceControllerNEW : public engine::Component {
public:
    static constexpr float RowHeight = ResourceDisplayView::Height;
    // The panel's padding above and below the rows.
    static constexpr float AddedHeight = 20.0f;
    float animationDuration = 0.25f;

    // The registered one, else the component on the object tagged "ResourceList" (then cached).
    static menu_ResourceControllerNEW* Instance();

    menu_ResourceControllerNEW();
    ~menu_ResourceControllerNEW() override;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // Entering and leaving the main game state.
    void In();
    void Out();
    bool Shown() const { return shown; }
    // The drop-down tab: opens or closes the full list.
    void BtnDropdown();
    bool IsOpen() const { return isOpen; }

    // What the bar shows (tests and the console read them).
    const panel_ResourceRow& Quickbar() const { return quickbar; }
    const panel_ResourceList& ResourceList() const { return resourceList; }
    bool DropdownShown() const { return dropdownShown; }
    // The bar at the top of the screen (what the tutorial points at).
    const engine::UiElement* Bar() const { return panel; }
    float PanelHeight() const { return panelHeight; }

    void SetQuickbarDefault();
    void SetQuickbarForSelection();
    void UpdateFullDisplay();

private:
    void OnTick();
    float OpenedHeight() const;
    float ClosedHeight() const { return RowHeight + AddedHeight; }
    void SetHeight(float height);
    void AnimateHeightTo(float height, bool hideListAtEnd);
    void OpenDetails(const std::string& resource);
    void SyncWidgets();
    engine::UiBlueprint RowSpec(const std::string& name, std::vector<ResourceDisplayView>& views, float top,
                                const std::function<const panel_ResourceRow*()>& row);

    static inline menu_ResourceControllerNEW* instance = nullptr;

    panel_ResourceRow quickbar;
    panel_ResourceList resourceList;
    bool shown = false;
    bool isOpen = false;
    bool updateFullDisplay = false;
    bool updateQuickbar = true;
    bool dropdownShown = false;
    float panelHeight = 0.0f;
    // The running change of the panel's height (eased, over animationDuration).
    struct HeightAnimation {
        float from = 0.0f;
        float to = 0.0f;
        float time = 0.0f;
        bool running = false;
        bool hideListAtEnd = false;
    } animation;

    // Widgets.
    engine::UiElement* safeZone = nullptr;
    engine::UiImage* panel = nullptr;
    engine::UiElement* quickbarRow = nullptr;
    engine::UiElement* listRows = nullptr;
    engine::UiButton* dropdownTab = nullptr;
    engine::UiText* dropdownArrow = nullptr;
    std::vector<ResourceDisplayView> quickbarViews;
    std::vector<std::vector<ResourceDisplayView>> listViews;
};
