// panel_ResourceComponentDisplay: the components of a building's product, each with an alert while the player
// holds none of it.
#pragma once
#include <string>
#include <vector>

class panel_ResourceComponentDisplay {
public:
    struct Component {
        std::string resource;
        std::string sprite;
        bool alert = false;
    };

    // An empty or unknown type shows no components.
    void SetParentResource(const std::string& type);
    const std::string& ParentResource() const { return parent; }
    // Every frame: a component's alert blinks while its stock is exactly 0.
    void UpdateUI();

    std::vector<Component> components;

private:
    std::string parent;
};
