// FitSafeZone: anchors its rectangle to the screen's safe area (the part no notch, rounded corner or system
// bar covers), so everything inside it stays visible and touchable. Without a rectangle it does nothing.
#pragma once
#include "engine/Component.h"
#include "engine/Rect.h"

class FitSafeZone : public engine::Component {
public:
    void OnCreate() override;
    // A window can change size: the anchors follow the safe area.
    void LateUpdate() override;

private:
    void Fit();
    engine::Rect applied{-1.0f, -1.0f, -1.0f, -1.0f};
};
