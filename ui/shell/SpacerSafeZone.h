// SpacerSafeZone: fills the strip of the screen above (Top) or below (Bottom) the safe area, so that a bar
// reaching under a notch or the home indicator keeps its colour there. Right and Left change nothing.
#pragma once
#include "engine/Component.h"
#include "engine/Rect.h"

namespace engine {
class UiElement;
}

class SpacerSafeZone : public engine::Component {
public:
    enum class SpacerPos { Top = 0, Bottom = 1, Right = 2, Left = 3 };

    SpacerPos SpacerPosition = SpacerPos::Top;
    engine::UiElement* rect = nullptr;
    // The safe area as fractions of the screen, taken when created.
    engine::Rect safeZone{};

    void OnCreate() override;
};
