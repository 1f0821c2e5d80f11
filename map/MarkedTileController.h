// A map marker (a treasure map's target) whose highlight shows only while its cell lies under far fog.
#pragma once
#include "core/GridPos.h"
#include "engine/Component.h"

namespace engine {
class SceneObject;
}

class MarkedTileController : public engine::Component {
public:
    // The display object of the highlight; shown or hidden by UpdateHighlight.
    engine::SceneObject* highlightSprite = nullptr;

    void SetMapPosition(GridPos position);
    // Shows the highlight exactly when the cell is neither explored nor explorable.
    void UpdateHighlight();
    GridPos Position() const { return position; }

    // Makes a marker object at the cell's centre with the treasure marker as its highlight.
    static MarkedTileController& Create(engine::SceneObject& parent, GridPos position);

private:
    GridPos position;
};
