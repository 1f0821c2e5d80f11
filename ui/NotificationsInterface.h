// The interface's side of what the model asks (GameInterface): each request opens the scene's notification
// of its kind through the Notifications registry, the chest opening and the item pick-up flight; the map's
// input is held in the player-input machine's limited state, and the camera is the camera controls' own.
#pragma once
#include "core/GameInterface.h"

class NotificationsInterface : public GameInterface {
public:
    Prompt* ShowTreasure(int chestLevel) override;
    Prompt* ShowBasicItem(const ItemData& item) override;
    Prompt* ShowBonus(const ItemData& item) override;
    Prompt* ShowNewBuilding(const std::string& buildingType) override;
    Prompt* ShowWinning() override;
    Prompt* ShowWelcome(engine::TimeSpan idleTime, const StockPile& income) override;
    void ShowChestOpening(int chestLevel, const Reward& reward, std::function<void()> accepted) override;
    void ShowItemPickup(const ItemData& item, Vec2 screenFrom) override;
    void ShowSaveFailed() override;

    void HoldInput() override;
    void ReleaseInput() override;
    void CenterCameraOn(const MapTile* tile) override;
    Vec2 ScreenPointOf(GridPos cell) override;
    engine::Camera* MapCamera() override;

    // Installs the process's one instance as the model's interface.
    static void Install();
};
