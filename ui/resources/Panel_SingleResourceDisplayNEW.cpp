/*
 * Turns the pool's figures for one resource into texts, a tone and flags that a view can copy; it
 * touches no elements itself. SetResource picks the icon and UpdateUI rereads stock and flow on
 * each call.
 */
#include "ui/resources/Panel_SingleResourceDisplayNEW.h"

#include "economy/Numbers.h"
#include "economy/ResourceNetworkValues.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"

void Panel_SingleResourceDisplayNEW::SetResource(const std::string& type) {
    resource = type;
    const ::Resource* definition = ResourcesData::GetDataOriginal(type);
    iconSprite = definition ? definition->Sprite : std::string();
    if (!Free()) UpdateUI();
}

void Panel_SingleResourceDisplayNEW::UpdateUI() {
    // A free display keeps its last texts, so whoever draws it must check Free().
    if (Free()) return;
    const Stock held = ResourcePool::Assets()[resource];
    amountText = Numbers::GetShorthand(held.amount, false, forceDigitsForAmount);

    const ResourceNetworkValues* flow = ResourcePool::RealResourceFlow();
    // Without flow data the rate counts as 0.
    const float gross = flow ? static_cast<float>(flow->GrossRevenues[resource].amount) : 0.0f;
    const std::string number = Numbers::GetShorthand(gross, false, forceDigitsForGross);
    alert = false;
    if (gross < -0.0001f) {
        grossText = number;
        grossTone = TextTone::Red;
    } else {
        grossText = "+" + number;
        if (gross > 0.0001f)
            grossTone = TextTone::Green;
        else if (gross == 0.0f && held.CountLong() < 1 && ResourcePool::ExpensesCapacity()[resource].amount > 0.0) {
            // The alert needs a rate of exactly 0; a tiny rate within 0.0001 of zero only gets the
            // default tone.
            grossTone = TextTone::Red;
            alert = true;
        } else
            grossTone = TextTone::Default;
    }
    boostShown = ResourcePool::Modifiers().IsModified(resource, false);
}
