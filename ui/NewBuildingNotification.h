// NewBuildingNotification: announces a building type that can now be constructed.
#pragma once
#include <string>

#include "ui/Notification.h"

class NewBuildingNotification : public Notification {
public:
    std::string buildingName;
    std::string buildingIcon;
    std::string buildingDescription;
    std::string buildingType;

    // False for a type without a building definition.
    bool DisplayNewBuilding(const std::string& type);
    void AcceptButtonTouch();
};
