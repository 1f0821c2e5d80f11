// EmptyTileView: the widgets of the empty face: the strip of construct cards the tile allows.
#pragma once
#include <functional>
#include <vector>

#include "ui/context/ConstructCardView.h"
#include "ui/context/ContextFaceView.h"

class PanelEmptyTile;

class EmptyTileView {
public:
    static constexpr float Height = 760.0f;

    engine::UiBlueprint Blueprint(PanelEmptyTile& face, std::function<void()> onClose);
    // After the face is built: the scrolling strip the cards go in.
    void BuildList();
    // Every frame: cards made for new building types, shown for the types the tile allows.
    void Sync(PanelEmptyTile& face, float seconds);

    ContextFaceView frame;
    engine::UiElement* listArea = nullptr;
    engine::UiScrollView* list = nullptr;
    engine::UiElement* content = nullptr;
    engine::UiText* noBuildingText = nullptr;
    std::vector<ConstructCardView> cards;

private:
    std::vector<std::string> shownTypes;
};
