// ContextFaceView: the frame every face of the tile context menu shares: a panel at the bottom of the screen
// that slides up while its face is entered and down when it is left (a new slide turns back from where the
// panel stands), with its title, harvest button and close button.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Ui.h"

class ContextMenuState;

class ContextFaceView {
public:
    float slideDuration = 0.25f;

    // The face's panel named `name`, `height` units tall, holding `body` below the header.
    engine::UiBlueprint Blueprint(const std::string& name, float height, ContextMenuState& face,
                                  std::function<void()> onClose, std::vector<engine::UiBlueprint> body);
    // Every frame: the slide, the title and the harvest button.
    void Sync(const ContextMenuState& face, float seconds);
    bool Up() const { return slide >= 1.0f; }
    // Somewhere between up and down.
    bool Sliding() const { return slide > 0.0f && slide < 1.0f; }

    engine::UiImage* root = nullptr;
    engine::UiText* title = nullptr;
    engine::UiButton* harvestButton = nullptr;
    engine::UiImage* harvestImage = nullptr;
    engine::UiText* harvestLabel = nullptr;
    engine::UiButton* closeButton = nullptr;

private:
    float height = 0.0f;
    float slide = 0.0f; // 0 below the screen, 1 up
    bool wasActive = false;
    std::string shownHarvest;
};
