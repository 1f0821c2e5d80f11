#include "ui/context/panel_TradeIn.h"

#include "audio/AudioUI.h"
#include "core/Log.h"
#include "engine/RandomSource.h"
#include "progression/Exploration.h"
#include "progression/Inventory.h"
#include "progression/ItemsData.h"
#include "ui/effects/ItemPickupAnimationController.h"

void panel_TradeIn::UpdateUI() {
    shown = Exploration::UnexploredDistances.empty();
    enabled = shown && Exploration::ExplorePoints() >= Price;
}

std::string panel_TradeIn::Touch(float buttonX, float buttonY) {
    UpdateUI();
    if (!enabled) return "";
    // Checked before anything is charged: a list without a known item can give nothing.
    std::vector<const ItemData*> known;
    for (const std::string& type : itemTypes)
        if (const ItemData* item = ItemsData::GetData(type)) known.push_back(item);
    if (known.empty()) {
        Log::PrintError("(panel_TradeIn.Touch) No known item to trade for!");
        return "";
    }
    AudioUI::PlayExplore();
    Exploration::AddExplorePoints(-Price, false);
    const ItemData* item =
        known[static_cast<std::size_t>(engine::RandomSource::Range(0, static_cast<int>(known.size())))];
    // The item is the player's at once; its flight to the inventory tab only shows it.
    Inventory::Add(item->Type());
    ItemPickupAnimationController::AnimateNewItem(*item, buttonX, buttonY);
    UpdateUI();
    return item->Type();
}
