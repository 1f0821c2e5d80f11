// ResourceDetailsStatsController: the stock line of a resource's details, shown while the resource is held.
#pragma once
#include <string>

class ResourceDetailsStatsController {
public:
    void SetResource(const std::string& type) { resource = type; }
    // Every frame.
    void UpdateUI();

    std::string resource;
    bool assetsShown = false;
    std::string assetsText;
};
