/*
 * Lets the player spend a bonus item on one of the offered resources. DisplayBonus stores the item
 * and refreshes the buttons; touching an interactable one leads through its callback to
 * OnResourceSelect, which applies the bonus, removes the item and closes. The blocking flag admits
 * one answer per opening.
 */
#include "ui/BonusNotification.h"

#include "audio/AudioUI.h"
#include "economy/ResourcePool.h"
#include "progression/Bonuses.h"
#include "progression/Inventory.h"
#include "ui/Notifications.h"

void ResourceSelectController::SetResource(const std::string& resource,
                                           std::function<void(const std::string&)> callback) {
    resourceType = resource;
    onSelectAction = std::move(callback);
    UpdateUI("");
}

void ResourceSelectController::UpdateUI(const std::string& bonusItemType) {
    discovered = ResourcePool::Contains(resourceType);
    interactable = discovered && Bonuses::CanApplyTo(resourceType, bonusItemType);
}

bool ResourceSelectController::BoostShown() const { return ResourcePool::Modifiers().IsModified(resourceType, false); }

void ResourceSelectController::Touch() {
    if (interactable && onSelectAction) onSelectAction(resourceType);
}

BonusNotification::BonusNotification() {
    for (const std::string& resource : Bonuses::OfferedResources()) {
        // The callback holds this, so the notification must stay at its address; the shared
        // instance is a static and does.
        resourceButtons.emplace_back();
        resourceButtons.back().SetResource(resource, [this](const std::string& r) { OnResourceSelect(r); });
    }
}

bool BonusNotification::DisplayBonus(const ItemData* bonusItem) {
    if (!bonusItem || bonusItem->ItemClass() != ItemData::Classification::Bonus) return false;
    item = bonusItem;
    Display();
    blockAllButtonTouches = false;
    // Buttons work out their state only here, so a discovery made while the notification is open
    // shows at the next display.
    for (ResourceSelectController& button : resourceButtons) button.UpdateUI(item->Type());
    return true;
}

void BonusNotification::OnResourceSelect(const std::string& resource) {
    if (blockAllButtonTouches || !item) return;
    blockAllButtonTouches = true;
    ResourceChosen = resource;
    // The type is copied before OnAccept runs, so the steps after it do not depend on item.
    // OnAccept can already read ResourceChosen, but the bonus is not yet applied.
    const std::string itemType = item->Type();
    Call(OnAccept);
    Bonuses::ApplyItemBonus(resource, itemType);
    Inventory::Remove(itemType);
    AudioUI::PlayExplore();
    Close();
}

void BonusNotification::CancelButtonTouch() {
    if (blockAllButtonTouches) return;
    blockAllButtonTouches = true;
    Call(OnCancel);
    Close();
}

ResourceSelectController* BonusNotification::Button(const std::string& resource) {
    for (ResourceSelectController& button : resourceButtons)
        if (button.resourceType == resource) return &button;
    return nullptr;
}

BonusNotification& Notifications::Bonus() {
    static BonusNotification notification;
    return notification;
}

BonusNotification* Notifications::DisplayNotificationBonus(const ItemData* item) {
    return Bonus().DisplayBonus(item) ? &Bonus() : nullptr;
}
