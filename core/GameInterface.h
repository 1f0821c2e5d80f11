// What the model asks of the interface and the input side: messages to open, the chest opening and the item
// pick-up to show, the map's input held while a message is open, the camera over the map. The interface
// implements it and installs itself; the model calls `GameInterface::Current()` and never includes the
// interface or the input controls. Without one (a test of the model alone) every message opens nothing (none
// is returned), a chest opening is accepted at once, a pick-up shows nothing, input and the camera are left
// alone: the model's state is complete either way, since the interface only shows and answers.
#pragma once
#include <functional>
#include <string>

#include "core/GridPos.h"
#include "core/Vec.h"
#include "engine/DateTime.h"

namespace engine {
class Camera;
} // namespace engine
class ItemData;
class MapTile;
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
    // A save failed and the previous one still stands: the player is told (once per failing streak; the
    // caller decides when).
    virtual void ShowSaveFailed() {}

    // The map ignores touches while a message is open (held) and answers them again once it closes.
    virtual void HoldInput() {}
    virtual void ReleaseInput() {}
    // Glides the camera to show the tile.
    virtual void CenterCameraOn(const MapTile* /*tile*/) {}
    // Where a map cell is on the screen (the origin when no camera shows it).
    virtual Vec2 ScreenPointOf(GridPos /*cell*/) { return Vec2{}; }
    // The camera over the map, whose place the user data keeps: by default the scene's main camera.
    virtual engine::Camera* MapCamera();

    // The installed interface, else the one that shows nothing.
    static GameInterface& Current();
    // Installs an interface (none: back to the one that shows nothing). The caller keeps it alive.
    static void Install(GameInterface* gameInterface);
    static bool Installed();
};
