// BonusNotification: asks which resource a bonus item is applied to, one button per resource.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "progression/ItemData.h"
#include "ui/Notification.h"

class ResourceSelectController {
public:
    std::string resourceType;
    bool discovered = false;
    bool interactable = false;
    std::function<void(const std::string&)> onSelectAction;

    void SetResource(const std::string& resource, std::function<void(const std::string&)> callback);
    // Discovered resources show their icon; the button can be chosen by the bonus rule for the shown item.
    void UpdateUI(const std::string& bonusItemType);
    // Whether the boost icon shows: the resource has a timed modifier.
    bool BoostShown() const;
    void Touch();
};

class BonusNotification : public Notification {
public:
    BonusNotification();

    const ItemData* item = nullptr;
    bool blockAllButtonTouches = false;
    std::string ResourceChosen;
    std::vector<ResourceSelectController> resourceButtons;

    // False (nothing shown) unless the item is a bonus item.
    bool DisplayBonus(const ItemData* bonusItem);
    // Once per display: the accept action, the bonus applied, the item used up, the explore sound, closed.
    void OnResourceSelect(const std::string& resource);
    void CancelButtonTouch();
    // The button of a resource, or none.
    ResourceSelectController* Button(const std::string& resource);
};
