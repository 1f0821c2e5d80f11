#include "ui/ResourceDetailsNotification.h"

#include "audio/AudioUI.h"
#include "economy/Resource.h"
#include "economy/ResourcesData.h"
#include "ui/Notifications.h"

bool ResourceDetailsNotification::DisplayResource(const std::string& resource) {
    const Resource* data = ResourcesData::GetDataOriginal(resource);
    if (!data) return false;
    resourceType = resource;
    resourceName = data->DisplayName;
    resourceIcon = data->Sprite;
    Display();
    return true;
}

void ResourceDetailsNotification::CloseButtonTouch() {
    if (!active) return;
    CloseThen(OnCancel);
    AudioUI::PlayDeselect();
}

ResourceDetailsNotification& Notifications::ResourceDetails() {
    static ResourceDetailsNotification notification;
    return notification;
}

ResourceDetailsNotification* Notifications::DisplayNotificationResource(const std::string& resource) {
    return ResourceDetails().DisplayResource(resource) ? &ResourceDetails() : nullptr;
}
