/*
 * Turns the modifiers of a resource into text lines. Set fills the displays from the front, adding
 * more when they run out, and clears those left over; UpdateUI then keeps their times current
 * between calls.
 */
#include "ui/resources/panel_ModifierOverview.h"

#include <fmt/format.h>

#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"

void panel_ModifierOverview::Set(const std::string& resourceType) {
    std::size_t used = 0;
    auto line = [this, &used](const ResourceModifierPtr& modifier, const std::string& text) {
        if (used == modifierDisplays.size()) modifierDisplays.emplace_back();
        modifierDisplays[used++].Set(modifier, text);
    };
    const ResourceModifiers& modifiers = ResourcePool::Modifiers();
    noBonusesShown = !modifiers.IsModified(resourceType, true);
    if (!noBonusesShown) {
        const Resource* resource = ResourcesData::GetData(resourceType);
        for (const ResourceModifierPtr& modifier : *modifiers.GetModifiers(resourceType)) {
            // Timed modifiers that have run out get no line.
            if (!modifier->perpetual && !(modifier->remainingTime > 0.0f)) continue;
            // The bonus is an addition to the normal income, so 0.5 reads "1.5x Income".
            if (modifier->revenueBonus > 0.0f)
                line(modifier, fmt::format("{0:.7g}x Income", modifier->revenueBonus + 1.0f));
            if (modifier->efficiencyBonus > 0.0f) {
                const std::string percent = fmt::format("{0:.7g}", modifier->efficiencyBonus * 100.0f);
                // An empty white list means the bonus applies to every component; 0.25 then gives
                // one "-25%" line for each.
                if (modifier->efficiencyWhiteList.empty()) {
                    for (const Stock& component : resource->Components)
                        line(modifier, fmt::format("-{0}% {1}", percent, component.resource));
                } else
                    for (const std::string& type : modifier->efficiencyWhiteList)
                        line(modifier, fmt::format("-{0}% {1}", percent, type));
            }
        }
    }
    // Unused displays stay in the vector for reuse, but clearing hides them and releases their
    // modifiers.
    for (std::size_t i = used; i < modifierDisplays.size(); ++i) modifierDisplays[i].Clear();
}

void panel_ModifierOverview::UpdateUI() {
    for (auto& display : modifierDisplays) display.UpdateUI();
}
