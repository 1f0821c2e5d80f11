// Notifications: the registry's loading-failure requests; each kind's instance is defined beside the kind.
#include "ui/Notifications.h"

#include "ui/LoadingFailureNotification.h"
#include "ui/WelcomeNotification.h"

bool Notifications::DisplayNotificationLoadingFailure(LoadingStatus status) {
    ++loadingFailureRequests;
    if (!LoadingFailure().DisplayLoadingFailureCode(status)) return false;
    lastLoadingFailure = status;
    return true;
}

bool Notifications::LoadingFailureOpen() { return LoadingFailure().Active(); }

void Notifications::CloseLoadingFailure() {
    if (LoadingFailure().Active()) LoadingFailure().Close();
}

void Notifications::ClearAll() {
    CloseLoadingFailure();
    if (Welcome().Active()) Welcome().Close();
    lastLoadingFailure = LoadingStatus::NotApplicable;
    loadingFailureRequests = 0;
}
