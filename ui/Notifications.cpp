// Notifications: the registry's loading-failure requests and its reset; each kind's instance is defined beside
// the kind.
#include "ui/Notifications.h"

#include <initializer_list>

#include "ui/BasicItemNotification.h"
#include "ui/BonusNotification.h"
#include "ui/LoadingFailureNotification.h"
#include "ui/NewBuildingNotification.h"
#include "ui/RatingNotification.h"
#include "ui/ResourceDetailsNotification.h"
#include "ui/SaveFailedNotification.h"
#include "ui/SettingsNotification.h"
#include "ui/TreasureNotification.h"
#include "ui/TutorialNotification.h"
#include "ui/WelcomeNotification.h"
#include "ui/WinningNotification.h"

// Counts each request, shown or not, but keeps the status only when the message opened. A status
// that is no failure, or a message already open, gives false.
bool Notifications::DisplayNotificationLoadingFailure(LoadingStatus status) {
    ++loadingFailureRequests;
    if (!LoadingFailure().DisplayLoadingFailureCode(status)) return false;
    lastLoadingFailure = status;
    return true;
}

bool Notifications::LoadingFailureOpen() { return LoadingFailure().Active(); }

void Notifications::CloseLoadingFailure() {
    // Without the test, closing a closed message with a panel would run its shrinking again.
    if (LoadingFailure().Active()) LoadingFailure().Close();
}

void Notifications::ClearAll() {
    // Reset rather than Close, so that no close action runs and nothing is left animating.
    for (Notification* kind : std::initializer_list<Notification*>{
             &LoadingFailure(), &Welcome(), &Bonus(), &BasicItem(), &Treasure(), &NewBuilding(), &Winning(),
             &Settings(), &Rating(), &ResourceDetails(), &Tutorial(), &SaveFailed()})
        kind->Reset();
    // This one is a member of the settings notification and not in the list above, so it needs its
    // own reset.
    Settings().restartNotification.Reset();
    Settings().inputBlockerActive = false;
    Settings().listenersAttached = false;
    lastLoadingFailure = LoadingStatus::NotApplicable;
    loadingFailureRequests = 0;
}
