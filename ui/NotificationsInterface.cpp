#include "ui/NotificationsInterface.h"

#include "engine/Camera.h"
#include "input/PlayerControls.h"
#include "input/PlayerInput.h"
#include "map/Map.h"
#include "map/MapTile.h"
#include "progression/ChestData.h"
#include "ui/BasicItemNotification.h"
#include "ui/BonusNotification.h"
#include "ui/ChestOpenController.h"
#include "ui/NewBuildingNotification.h"
#include "ui/Notifications.h"
#include "ui/TreasureNotification.h"
#include "ui/WelcomeNotification.h"
#include "ui/WinningNotification.h"
#include "ui/effects/ItemPickupAnimationController.h"

Prompt* NotificationsInterface::ShowTreasure(int chestLevel) {
    return Notifications::DisplayNotificationTreasure(chestLevel);
}

Prompt* NotificationsInterface::ShowBasicItem(const ItemData& item) {
    return Notifications::DisplayNotificationBasicItem(&item);
}

Prompt* NotificationsInterface::ShowBonus(const ItemData& item) {
    return Notifications::DisplayNotificationBonus(&item);
}

Prompt* NotificationsInterface::ShowNewBuilding(const std::string& buildingType) {
    return Notifications::DisplayNotificationNewBuilding(buildingType);
}

Prompt* NotificationsInterface::ShowWinning() { return Notifications::DisplayNotificationWinning(); }

Prompt* NotificationsInterface::ShowWelcome(engine::TimeSpan idleTime, const StockPile& income) {
    return Notifications::DisplayNotificationWelcome(idleTime, income);
}

void NotificationsInterface::ShowChestOpening(int chestLevel, const Reward& reward, std::function<void()> accepted) {
    ChestOpenController::StartAnimation(static_cast<ChestLevel>(chestLevel), reward, std::move(accepted));
}

void NotificationsInterface::ShowItemPickup(const ItemData& item, Vec2 screenFrom) {
    ItemPickupAnimationController::AnimateNewItem(item, screenFrom.x, screenFrom.y);
}

void NotificationsInterface::ShowSaveFailed() { Notifications::DisplayNotificationSaveFailed(); }

void NotificationsInterface::HoldInput() { PlayerInput::TransitionTo(PlayerInput::LimitedState()); }

void NotificationsInterface::ReleaseInput() { PlayerInput::TransitionTo(PlayerInput::PlayState()); }

void NotificationsInterface::CenterCameraOn(const MapTile* tile) { PlayerControls::CenterCameraOnMapTile(tile); }

Vec2 NotificationsInterface::ScreenPointOf(GridPos cell) {
    MapTile* tile = Map::GetMapTile(cell);
    PlayerControls* controls = PlayerControls::Main();
    engine::Camera* camera = controls ? controls->Camera() : nullptr;
    if (!tile || !camera) return Vec2{};
    return camera->WorldToScreen(Map::GetWorldPosition(*tile));
}

engine::Camera* NotificationsInterface::MapCamera() {
    PlayerControls* controls = PlayerControls::Main();
    return controls ? controls->Camera() : engine::Camera::Main();
}

void NotificationsInterface::Install() {
    static NotificationsInterface instance;
    GameInterface::Install(&instance);
}
