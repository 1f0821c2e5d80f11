#include "ui/Notifications.h"

#include <string>

#include "core/Log.h"

namespace {
const char* ErrorName(LoadingError error) {
    switch (error) {
    case LoadingError::UserDataIncorrectAppName: return "UserDataIncorrectAppName";
    case LoadingError::GameDataIncorrectAppName: return "GameDataIncorrectAppName";
    case LoadingError::VersionParsingError: return "VersionParsingError";
    case LoadingError::UserDataCorrupted: return "UserDataCorrupted";
    case LoadingError::UserDataMissing: return "UserDataMissing";
    case LoadingError::GameDataCorrupted: return "GameDataCorrupted";
    case LoadingError::GameDataMissing: return "GameDataMissing";
    }
    return "Unknown";
}
} // namespace

bool Notifications::DisplayNotificationLoadingFailure(LoadingStatus status) {
    ++loadingFailureRequests;
    if (!IsLoadingFailure(status) || loadingFailureOpen) return false;
    loadingFailureOpen = true;
    lastLoadingFailure = status;
    std::string errors;
    for (const LoadingError e : Game::Errors) errors += std::string(ErrorName(e)) + " ";
    Log::PrintError(
        "(Notifications.DisplayNotificationLoadingFailure) Your world save data is in a unrecoverable state and "
        "requires a restart. Error: {0}",
        errors);
    return true;
}

void Notifications::ClearAll() {
    loadingFailureOpen = false;
    lastLoadingFailure = LoadingStatus::NotApplicable;
    loadingFailureRequests = 0;
}
