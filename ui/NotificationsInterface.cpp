#include "ui/NotificationsInterface.h"

#include "progression/ChestData.h"
#include "ui/BasicItemNotification.h"
#include "ui/BonusNotification.h"
#include "ui/ChestOpenController.h"
#include "ui/ItemPickupAnimationController.h"
#include "ui/NewBuildingNotification.h"
#include "ui/Notifications.h"
#include "ui/TreasureNotification.h"
#include "ui/WelcomeNotification.h"
#include "ui/WinningNotification.h"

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

void NotificationsInterface::Install() {
    static NotificationsInterface instance;
    GameInterface::Install(&instance);
}
