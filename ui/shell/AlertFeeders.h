// The feeders of the tab badges: after every frame's updates each sets its badge to what it counts.
#pragma once
#include <functional>
#include <memory>

#include "engine/Component.h"

class panel_Alerts;
class FreeChestShopItem;
class IncreaseIdleTimeShopItem;

// The base: `alertsPanel` is the badge (taken from the object's children when not set).
class AlertFeeder : public engine::Component {
public:
    panel_Alerts* alertsPanel = nullptr;

    void OnCreate() override;
    void LateUpdate() override;

protected:
    // The count to show this frame; false leaves the badge as it is.
    virtual bool Count(int& count) = 0;
};

// Explore points available now.
class ExplorePointsAlerts : public AlertFeeder {
protected:
    bool Count(int& count) override;
};

// Items owned: the sum of every stack's count.
class InventoryAlerts : public AlertFeeder {
protected:
    bool Count(int& count) override;
};

// Complete objectives among the two slots, waiting to be claimed.
class ObjectivesAlerts : public AlertFeeder {
protected:
    bool Count(int& count) override;
};

// Researches that can be bought now (available and affordable).
class ResearchAlerts : public AlertFeeder {
protected:
    bool Count(int& count) override;
};

// The shop entries' alert counts, while the shop menu is not open. `entriesCount` gives the sum (the shop menu
// sets it to its own entries); by default the free chest and the idle-time entries are counted here.
class ShopAlerts : public AlertFeeder {
public:
    ShopAlerts();
    ~ShopAlerts() override;
    std::function<int()> entriesCount;

protected:
    bool Count(int& count) override;

private:
    std::unique_ptr<FreeChestShopItem> freeChest;
    std::unique_ptr<IncreaseIdleTimeShopItem> idleTime;
};
