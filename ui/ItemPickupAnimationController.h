// ItemPickupAnimationController: flies a found item's icon from a screen point to the inventory tab. The item
// is in the inventory already; the flight only shows it.
#pragma once
#include <string>
#include <vector>

#include "core/Vec.h"
#include "progression/ItemData.h"

class ItemPickupAnimationController {
public:
    struct Flight {
        std::string itemType;
        Vec2 from;
    };

    static void AnimateNewItem(const ItemData& itemData, float screenX, float screenY);
    // The latest flights started, oldest first (the interface draws them; tests read them).
    static const std::vector<Flight>& Flights() { return flights; }
    static void ClearAll() { flights.clear(); }

private:
    static inline std::vector<Flight> flights;
};
