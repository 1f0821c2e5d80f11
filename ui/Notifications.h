// The session's entry point to the notifications registry; completed by the notifications work.
#pragma once
#include "persistence/Game.h"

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

private:
    static inline bool loadingFailureOpen = false;
    static inline LoadingStatus lastLoadingFailure = LoadingStatus::NotApplicable;
    static inline int loadingFailureRequests = 0;
};
