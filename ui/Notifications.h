// The session's entry point to the notifications registry; completed by the notifications work.
#pragma once
#include <string>

#include "persistence/Game.h"

class BasicItemNotification;
class BonusNotification;
class ItemData;
class NewBuildingNotification;
class SettingsNotification;
class TreasureNotification;
class WinningNotification;

class Notifications {
public:
    // Logs the failure and records the request; refuses a second one while the first is open, like the message.
    // Returns whether it was shown.
    static bool DisplayNotificationLoadingFailure(LoadingStatus status);
    static bool LoadingFailureOpen() { return loadingFailureOpen; }
    static LoadingStatus LastLoadingFailure() { return lastLoadingFailure; }
    static int LoadingFailureRequests() { return loadingFailureRequests; }
    // Closing the failure message (its buttons, once they exist).
    static void CloseLoadingFailure() { loadingFailureOpen = false; }
    static void ClearAll();

    // The kinds opened by the game's progression; each returns the opened notification, or none when its display
    // operation refused. The scene's one instance of each kind is defined beside the kind.
    static BonusNotification* DisplayNotificationBonus(const ItemData* item);
    static BasicItemNotification* DisplayNotificationBasicItem(const ItemData* item);
    static TreasureNotification* DisplayNotificationTreasure(int chestLevel);
    static NewBuildingNotification* DisplayNotificationNewBuilding(const std::string& buildingType);
    static WinningNotification* DisplayNotificationWinning();
    static SettingsNotification* DisplayNotificationSettings();
    static BonusNotification& Bonus();
    static BasicItemNotification& BasicItem();
    static TreasureNotification& Treasure();
    static NewBuildingNotification& NewBuilding();
    static WinningNotification& Winning();
    static SettingsNotification& Settings();

private:
    static inline bool loadingFailureOpen = false;
    static inline LoadingStatus lastLoadingFailure = LoadingStatus::NotApplicable;
    static inline int loadingFailureRequests = 0;
};
