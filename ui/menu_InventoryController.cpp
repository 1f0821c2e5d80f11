/*
 * Builds the inventory sheet with a scrolling item list and leaves the rows themselves to
 * panel_ItemList. The list is created on the first frame and refreshed on opening, then again on
 * each inventory event while the menu is open. Closing or destroying the menu ends the
 * subscription.
 */
#include "ui/menu_InventoryController.h"

#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiLayoutGroup.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiText.h"
#include "progression/Inventory.h"
#include "ui/menus/MenuSheet.h"
#include "ui/panel_ItemList.h"

menu_InventoryController* menu_InventoryController::Instance() {
    if (instance) return instance;
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* object = scene->FindWithTag("InventoryMenu"))
            instance = object->GetComponent<menu_InventoryController>();
    return instance;
}

void menu_InventoryController::OnCreate() {
    instance = this;
    engine::UiText* noItems = nullptr;
    engine::SceneObject& panel =
        MenuSheet::Sheet("InventoryPanel", "Inventory", 1200.0f, [this] { Toggle(); },
                         {MenuSheet::Label("NoItemsText", "No items yet. Explore the fog to find some!", 42)
                              .Anchors({0, 1}, {1, 1}, {16, -200}, {-16, -40})
                              .Wrap(true)
                              .TextColor(MenuSheet::SoftInk)
                              .Bind(noItems)})
            .Build(Object().GetScene(), &Object());
    mainPanel = panel.GetComponent<engine::UiElement>();

    // The sheet's Content holds the scroll view, and the view holds a second object named Content
    // that carries the rows. The rows are anchored to the top edge at full width, and the layout
    // fits their height to the items.
    engine::Scene& scene = Object().GetScene();
    auto& viewObject = scene.CreateObject("ItemList", "", panel.FindChild("Content"));
    auto& view = viewObject.AddComponent<engine::UiScrollView>();
    view.color = {0, 0, 0, 0};
    auto& rowsObject = scene.CreateObject("Content", "", &viewObject);
    auto& rows = rowsObject.AddComponent<engine::UiElement>();
    rows.anchorMin = {0.0f, 1.0f};
    rows.anchorMax = {1.0f, 1.0f};
    auto& column = rowsObject.AddComponent<engine::UiVerticalLayout>();
    column.spacing = 20.0f;
    column.fitContent = true;
    view.content = &rows;
    // The list component needs both the row container and the hint text before CreateList or
    // RefreshUI runs.
    itemList = &viewObject.AddComponent<panel_ItemList>();
    itemList->list = &rows;
    itemList->noItemsText = noItems;
    panel.SetActive(false);
}

void menu_InventoryController::OnFirstFrame() {
    Menu::OnFirstFrame();
    if (itemList) itemList->CreateList();
}

void menu_InventoryController::OnDestroy() {
    Inventory::InventoryEvent.Remove(this);
    if (instance == this) instance = nullptr;
}

// Removing first keeps a single subscription even if the menu opens twice without closing. The
// final refresh catches changes made while nothing was listening.
void menu_InventoryController::OnOpen() {
    Inventory::InventoryEvent.Remove(this);
    Inventory::InventoryEvent.Add(this, [this](const InventoryEventArgs&) {
        if (itemList) itemList->RefreshUI();
    });
    if (itemList) itemList->RefreshUI();
}

void menu_InventoryController::OnClosed() { Inventory::InventoryEvent.Remove(this); }
