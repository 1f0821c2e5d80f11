/*
 * Turns one cost into an icon, an amount text and a tone; SetCost fills all three, and Recolour
 * can then be called repeatedly to follow the pool.
 */
#include "ui/context/panel_CostControllerNEW.h"

#include "economy/Numbers.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"

void panel_CostControllerNEW::SetCost(const Stock& value) {
    stock = value;
    const Resource* definition = ResourcesData::GetDataOriginal(stock.resource);
    iconSprite = definition ? definition->Sprite : std::string();
    const std::int64_t whole = stock.CountLong();
    cost = shorthand ? Numbers::GetShorthand(whole, false, false) : std::to_string(whole);
    Recolour();
}

void panel_CostControllerNEW::Recolour() {
    const bool affordable = ResourcePool::CanAfford(stock);
    // The initial canAfford of true matches the Default tone, so skipping an unchanged result is
    // right even on the first call.
    if (affordable == canAfford) return;
    canAfford = affordable;
    tone = canAfford ? TextTone::Default : TextTone::Red;
}
