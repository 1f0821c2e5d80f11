// ResourceDisplayView: the widgets of one resource display of the resource bar (icon, boost mark, stock, net
// rate with its alert), and the copy of a display's texts and colours onto them.
#pragma once
#include <functional>
#include <string>

#include "engine/Ui.h"
#include "ui/resources/Panel_SingleResourceDisplayNEW.h"

class ImageBlinker;

class ResourceDisplayView {
public:
    static constexpr float Width = 252.0f;
    static constexpr float Height = 112.0f;

    // The widgets of a display named `name`, placed in its row at `slot`; a press calls `onPress`.
    engine::UiBlueprint Blueprint(const std::string& name, int slot, std::function<void()> onPress);
    // Shows the display's state: hidden while it is free.
    void Show(const Panel_SingleResourceDisplayNEW& display);

    engine::UiButton* button = nullptr;
    engine::UiImage* icon = nullptr;
    engine::UiImage* boostIcon = nullptr;
    engine::UiText* amountDisplay = nullptr;
    engine::UiText* grossDisplay = nullptr;
    engine::UiImage* alertImage = nullptr;
    ImageBlinker* alertBlinker = nullptr;

private:
    std::string shownIcon;
    bool alertShown = false;
};
