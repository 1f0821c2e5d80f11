// Panel_SingleResourceDisplayNEW: one resource of the resource bar: icon, stock, net rate and the alert for a
// resource that is used up and not made.
#pragma once
#include <string>

#include "ui/TextTone.h"

class Panel_SingleResourceDisplayNEW {
public:
    bool forceDigitsForAmount = true;
    bool forceDigitsForGross = false;

    // Assigns the resource (the icon first) and updates; an empty type frees the display.
    void SetResource(const std::string& type);
    const std::string& Resource() const { return resource; }
    bool Free() const { return resource.empty(); }
    // Every frame while the display is shown.
    void UpdateUI();

    // What the display shows.
    std::string iconSprite;
    std::string amountText;
    std::string grossText;
    TextTone grossTone = TextTone::Default;
    // A timed bonus runs on the resource.
    bool boostShown = false;
    // Nothing is made, none is held and something needs it: the net text is red and the alert blinks.
    bool alert = false;

private:
    std::string resource;
};
