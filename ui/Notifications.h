// The session's entry point to the notifications registry; completed by the notifications work.
#pragma once
#include <string>

#include "engine/DateTime.h"
#include "persistence/Game.h"

class BasicItemNotification;
class BonusNotification;
class ItemData;
class LoadingFailureNotification;
class StockPile;
class WelcomeNotification;
class NewBuildingNotification;
class RatingNotification;
class SaveFailedNotification;
class ResourceDetailsNotification;
struct TutorialNotificationMessage;
class TutorialNotification;
class SettingsNotification;
class TreasureNotification;
class WinningNotification;

class Notifications {
public:
    // Shows the loading-failure message (LoadingFailureNotification) and records the request; the message
    // refuses a second opening while it is open. Returns whether it was shown.
    static bool DisplayNotificationLoadingFailure(LoadingStatus status);
    static bool LoadingFailureOpen();
    static LoadingStatus LastLoadingFailure() { return lastLoadingFailure; }
    static int LoadingFailureRequests() { return loadingFailureRequests; }
    static void CloseLoadingFailure();
    static LoadingFailureNotification& LoadingFailure();
    // The welcome-back message with the credited idle time and the income of the advance; always shown.
    static WelcomeNotification* DisplayNotificationWelcome(engine::TimeSpan idleTime, const StockPile& income);
    static WelcomeNotification& Welcome();
    static void ClearAll();

    // The kinds opened by the game's progression; each returns the opened notification, or none when its display
    // operation refused. The scene's one instance of each kind is defined beside the kind.
    static BonusNotification* DisplayNotificationBonus(const ItemData* item);
    static BasicItemNotification* DisplayNotificationBasicItem(const ItemData* item);
    static TreasureNotification* DisplayNotificationTreasure(int chestLevel);
    static NewBuildingNotification* DisplayNotificationNewBuilding(const std::string& buildingType);
    static WinningNotification* DisplayNotificationWinning();
    static SettingsNotification* DisplayNotificationSettings();
    static RatingNotification* DisplayNotificationRating();
    static ResourceDetailsNotification* DisplayNotificationResource(const std::string& resource);
    static TutorialNotification* DisplayNotificationTutorial(const TutorialNotificationMessage& message);
    // A save failed (the previous one stands); none while the message is open already.
    static SaveFailedNotification* DisplayNotificationSaveFailed();
    static BonusNotification& Bonus();
    static BasicItemNotification& BasicItem();
    static TreasureNotification& Treasure();
    static NewBuildingNotification& NewBuilding();
    static WinningNotification& Winning();
    static SettingsNotification& Settings();
    static RatingNotification& Rating();
    static ResourceDetailsNotification& ResourceDetails();
    static TutorialNotification& Tutorial();
    static SaveFailedNotification& SaveFailed();

private:
    static inline LoadingStatus lastLoadingFailure = LoadingStatus::NotApplicable;
    static inline int loadingFailureRequests = 0;
};
