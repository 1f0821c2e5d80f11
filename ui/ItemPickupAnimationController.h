// ItemPickupAnimationController: flies a found item's icon from a screen point to the inventory tab, where
// the item enters the inventory. Without the interface's flight the item arrives at once.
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
