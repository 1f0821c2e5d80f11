// What the model asks of the interface: messages to open, the chest opening and the item pick-up to show.
// The interface implements it and installs itself; the model calls `GameInterface::Current()` and never
// includes the interface. Without one (a test of the model alone) every message opens nothing (none is
// returned), a chest opening is accepted at once, and a pick-up shows nothing: the model's state is complete
// either way, since the interface only shows and answers.
#pragma once
#include <functional>
#include <string>

#include "core/Vec.h"
#include "engine/DateTime.h"

class ItemData;
class Prompt;
class StockPile;
struct Reward;

class GameInterface {
public:
    virtual ~GameInterface() = default;

    // Each opens its message and returns it (for the caller's actions), or none when nothing was shown.
    virtual Prompt* ShowTreasure(int /*chestLevel*/) { return nullptr; }
    virtual Prompt* ShowBasicItem(const ItemData&) { return nullptr; }
    virtual Prompt* ShowBonus(const ItemData&) { return nullptr; }
    virtual Prompt* ShowNewBuilding(const std::string& /*buildingType*/) { return nullptr; }
    virtual Prompt* ShowWinning() { return nullptr; }
    virtual Prompt* ShowWelcome(engine::TimeSpan /*idleTime*/, const StockPile& /*income*/) { return nullptr; }

    // Shows a chest of the level opening on its reward (already paid); `accepted` runs when the player
    // accepts it.
    virtual void ShowChestOpening(int /*chestLevel*/, const Reward&, std::function<void()> accepted) {
        if (accepted) accepted();
    }
    // A found item (already in the inventory) flies from a screen point to the inventory tab.
    virtual void ShowItemPickup(const ItemData&, Vec2 /*screenFrom*/) {}

    // The installed interface, else the one that shows nothing.
    static GameInterface& Current();
    // Installs an interface (none: back to the one that shows nothing). The caller keeps it alive.
    static void Install(GameInterface* gameInterface);
    static bool Installed();
};
