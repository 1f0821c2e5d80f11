// ItemPickupAnimationController: on the object tagged "ItemPickupAnimators"; flies a found item's icon from a
// screen point to the inventory tab, each flight on an icon of its own from the pool. The item is in the
// inventory already (a pause or a close during a flight loses nothing); the flight only shows it.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/Vec.h"
#include "engine/Component.h"
#include "ui/effects/ItemPickUpAnimator.h"

class ItemData;

class ItemPickupAnimationController : public engine::Component {
public:
    struct Flight {
        std::string itemType;
        Vec2 from;
    };

    static ItemPickupAnimationController* Instance() { return instance; }
    // Starts a flight from the screen point. Without the controller (no game scene) only the item sound plays.
    static void AnimateNewItem(const ItemData& itemData, float screenX, float screenY);
    // The latest flights asked for, oldest first (tests and the console read them).
    static const std::vector<Flight>& Requested() { return requested; }
    static void ClearAll() { requested.clear(); }

    void OnCreate() override;
    void OnDestroy() override;

    // Icons in flight now.
    std::size_t Flying() const;
    const std::vector<ItemPickUpAnimator*>& All() const { return made; }
    std::size_t PoolSize() const { return pool.size(); }

private:
    // An icon from the pool, or a new one when all are flying.
    ItemPickUpAnimator& Take();
    ItemPickUpAnimator& Make();
    // The centre of the inventory tab, where every flight ends (the start point when there is no tab).
    Vec2 Destination(Vec2 from);

    static inline ItemPickupAnimationController* instance = nullptr;
    static inline std::vector<Flight> requested;
    std::vector<ItemPickUpAnimator*> pool;
    std::vector<ItemPickUpAnimator*> made;
};
