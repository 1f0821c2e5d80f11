// UnexploredTileView: the widgets of the unexplored face: the explore points and the explore button.
#pragma once
#include <functional>

#include "ui/context/ContextFaceView.h"

class PanelUnexploredTile;

class UnexploredTileView {
public:
    static constexpr float Height = 440.0f;

    engine::UiBlueprint Blueprint(PanelUnexploredTile& face, std::function<void()> onClose);
    void Sync(const PanelUnexploredTile& face, float seconds);

    ContextFaceView frame;
    engine::UiImage* pointIcon = nullptr;
    engine::UiText* explorePointsText = nullptr;
    engine::UiButton* exploreButton = nullptr;
};
