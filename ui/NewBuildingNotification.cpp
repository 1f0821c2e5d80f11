/*
 * Fills a message with a building type's name, icon and description and shows it, and handles its
 * accept button.
 */
#include "ui/NewBuildingNotification.h"

#include "audio/AudioUI.h"
#include "economy/BuildingsData.h"
#include "ui/Notifications.h"

bool NewBuildingNotification::DisplayNewBuilding(const std::string& type) {
    const Building::Data* data = BuildingsData::GetData(type);
    if (!data) return false;
    buildingType = type;
    buildingName = data->Name;
    buildingIcon = data->Icon;
    buildingDescription = data->Description;
    Display();
    return true;
}

void NewBuildingNotification::AcceptButtonTouch() {
    if (!active) return;
    // Runs before Close, which clears OnAccept. The test above ignores further touches while the
    // message shrinks, since active is already false then.
    Call(OnAccept);
    Close();
    AudioUI::PlaySelect();
}

NewBuildingNotification& Notifications::NewBuilding() {
    static NewBuildingNotification notification;
    return notification;
}

NewBuildingNotification* Notifications::DisplayNotificationNewBuilding(const std::string& buildingType) {
    return NewBuilding().DisplayNewBuilding(buildingType) ? &NewBuilding() : nullptr;
}
