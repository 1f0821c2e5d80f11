/*
 * Keeps a column of rows in step with the inventory while reusing row objects. CreateList must
 * come first to empty the column and fill the pool; RefreshUI can then run after each inventory
 * change. A panel is either in the pool and inactive, or in one of the itemDisplays maps under its
 * item type. Both hold plain pointers, and the scene objects under the list own the panels.
 */
#include "ui/panel_ItemList.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLayoutController.h"
#include "engine/ui/UiLayoutGroup.h"
#include "engine/ui/UiText.h"
#include "progression/Inventory.h"
#include "progression/ItemsData.h"
#include "ui/menus/MenuSheet.h"
#include "ui/panel_Item.h"
#include "ui/shell/ShellArt.h"

using engine::UiBlueprint;

// The result is an index into itemDisplays, so it must stay below Groups, and its order decides
// the order on screen. RefreshUI passes an empty label for an item without data, which lands in
// group 4.
int panel_ItemList::GroupOf(const std::string& frequency) {
    if (frequency == "common") return 0;
    if (frequency == "rare") return 1;
    if (frequency == "very rare") return 2;
    if (frequency == "legendary") return 3;
    return 4;
}

void panel_ItemList::CreateList() {
    if (!list) return;
    // Walks a copy of the children, so the loop stays valid if Destroy changes the list's own
    // collection.
    for (engine::SceneObject* child : std::vector<engine::SceneObject*>(list->Object().Children())) child->Destroy();
    // The maps and the pool still point at the panels just destroyed; both are emptied before new
    // ones are made.
    for (auto& group : itemDisplays) group.clear();
    freePanels.clear();
    for (int i = 0; i < StartingPanels; ++i) {
        panel_Item& panel = MakePanel();
        panel.Object().SetActive(false);
        freePanels.push_back(&panel);
    }
}

// Builds an active row under the list and hands it over unfilled. The counter in the name isn't
// reset by CreateList, so each built row starts with a different name, until RefreshUI names it
// after its item.
panel_Item& panel_ItemList::MakePanel() {
    panel_Item* item = nullptr;
    engine::UiButton* button = nullptr;
    engine::UiImage* image = nullptr;
    engine::UiText* name = nullptr;
    engine::UiText* frequency = nullptr;
    engine::UiText* count = nullptr;
    MenuSheet::Art(UiBlueprint::Button("Item" + std::to_string(made++)), "button/white")
        .Box({0.5f, 1.0f}, {1000, 190})
        .Add<engine::UiLayoutElement>([](engine::UiLayoutElement& row) { row.preferredHeight = 190.0f; })
        .Bind(button)
        .Add<panel_Item>()
        .Bind(item)
        .Child(
            UiBlueprint::Image("Icon").Anchors({0, 0.5f}, {0, 0.5f}, {24, -75}, {174, 75}).PreserveAspect().Bind(image))
        .Child(MenuSheet::Label("Name", "", 46, true)
                   .Anchors({0, 0.5f}, {1, 1}, {200, 0}, {-200, -12})
                   .Align(engine::TextAlign::Left)
                   .Bind(name))
        .Child(MenuSheet::Label("Frequency", "", 36, true)
                   .Anchors({0, 0}, {1, 0.5f}, {200, 12}, {-200, 0})
                   .Align(engine::TextAlign::Left)
                   .Bind(frequency))
        .Child(MenuSheet::Label("Count", "", 54, true)
                   .Anchors({1, 0}, {1, 1}, {-190, 0}, {-28, 0})
                   .Align(engine::TextAlign::Right)
                   .Bind(count))
        .Build(Object().GetScene(), &list->Object());
    // Build has filled the local pointers through the Bind calls, so they can be handed to the
    // panel only after it.
    item->button = button;
    item->itemImage = image;
    item->itemName = name;
    item->itemFrequency = frequency;
    item->itemCount = count;
    // Added once per panel, not each time it leaves the pool, so a reused row doesn't use its item
    // twice. It asks the panel for its item at the press and so follows a later SetItemType.
    button->Click.Add(item, [item] { item->SelectItem(); });
    return *item;
}

// Prefers the panel returned last and builds one when the pool is empty. The caller has to
// activate it, give it a type and enter it in itemDisplays, or it is lost to both.
panel_Item& panel_ItemList::TakePanel() {
    if (freePanels.empty()) return MakePanel();
    panel_Item* panel = freePanels.back();
    freePanels.pop_back();
    return *panel;
}

void panel_ItemList::RefreshUI() {
    if (noItemsText) noItemsText->Object().SetActive(Inventory::AllItemStacks().empty());
    for (const auto& [type, stack] : Inventory::AllItemStacks()) {
        // An empty stack gets no new row here; if it still has one, the second pass returns it to
        // the pool.
        if (stack.Count() <= 0) continue;
        const ItemData* item = ItemsData::GetData(type);
        const int group = GroupOf(item ? item->Frequency() : std::string());
        auto& shown = itemDisplays[group];
        if (auto found = shown.find(type); found != shown.end()) {
            found->second->Refresh();
            continue;
        }
        panel_Item& panel = TakePanel();
        panel.Object().SetActive(true);
        panel.Object().name = "Item[" + type + "]"; // its path names the item (taps, the tutorial's pointer)
        panel.SetItemType(type);
        shown[type] = &panel;
    }
    // Group by group, owned panels move to the top, so the last groups end up first: any other label, then
    // legendary, very rare, rare and common at the bottom.
    for (auto& shown : itemDisplays) {
        // Within a group the map runs in type order and each move goes to the top, so the order
        // turns round: commons "a" and "b" with a rare "c" read c, b, a downwards. Erasing returns
        // the next iterator, so the loop steps forward itself only when it keeps a row.
        for (auto it = shown.begin(); it != shown.end();) {
            panel_Item* panel = it->second;
            if (Inventory::GetCount(it->first) > 0) {
                panel->Object().SetAsFirstSibling();
                ++it;
            } else {
                panel->Object().SetActive(false);
                freePanels.push_back(panel);
                it = shown.erase(it);
            }
        }
    }
}

std::vector<panel_Item*> panel_ItemList::ShownPanels() const {
    std::vector<panel_Item*> shown;
    if (!list) return shown;
    // Reads the order from the children, which RefreshUI has arranged; pooled panels are inactive
    // and drop out.
    for (engine::SceneObject* child : list->Object().Children())
        if (child->ActiveSelf())
            if (auto* item = child->GetComponent<panel_Item>()) shown.push_back(item);
    return shown;
}
