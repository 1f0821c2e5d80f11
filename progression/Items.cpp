/*
 * Select stores the chosen item and connects its notification to OnUse, OnCancel and OnClose.
 * Input is held while the notification is open and released by OnClose. ClearAll drops the
 * selection but keeps the registered actions.
 */
#include "progression/Items.h"

#include "core/GameInterface.h"
#include "core/Log.h"
#include "core/Prompt.h"
#include "progression/ItemsData.h"

// A second action for the same type replaces the first.
void Items::Add(const std::string& itemType, std::function<void()> useAction) {
    useFunctions[itemType] = std::move(useAction);
}

void Items::Select(const std::string& itemType) {
    const ItemData* item = ItemsData::GetData(itemType);
    if (!item) return;
    if (item->ItemClass() != ItemData::Classification::Basic || useFunctions.count(itemType) == 0) {
        Log::PrintError("(Consumables.Select) Item (" + item->Name() + ") is not a consumable!");
        return;
    }
    selectedItem = item;
    Prompt* notification = GameInterface::Current().ShowBasicItem(*item);
    // Without a notification there would be no OnClose to release the input, so it is not held.
    if (!notification) return;
    GameInterface::Current().HoldInput();
    notification->OnAccept = [] { OnUse(); };
    notification->OnCancel = [] { OnCancel(); };
    notification->OnClose = [] { OnClose(); };
}

void Items::OnUse() {
    if (!selectedItem) return;
    auto it = useFunctions.find(selectedItem->Type());
    if (it != useFunctions.end() && it->second) it->second();
}

void Items::OnCancel() { selectedItem = nullptr; }

void Items::OnClose() { GameInterface::Current().ReleaseInput(); }

void Items::ClearAll() { selectedItem = nullptr; }
