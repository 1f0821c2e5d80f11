// ResourceDetailsNotification: the frame of a resource's details (name, icon, close); the resource views
// fill its content.
#pragma once
#include <string>

#include "ui/Notification.h"

class ResourceDetailsNotification : public Notification {
public:
    std::string resourceType;
    std::string resourceName;
    std::string resourceIcon;

    // False for a type that is no resource.
    bool DisplayResource(const std::string& resource);
    void CloseButtonTouch();
};
