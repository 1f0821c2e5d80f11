// Finger tracking: displacement, path length and duration since touch-down.
#include "input/TouchDriver.h"

#include "engine/Time.h"
#include "input/MobileInput.h"

namespace Corvex {

// Measures one touch from its start: Touch zeroes the record, Update with a position adds that
// frame's step, and Update without one only lets time pass. Pixel values are kept in every mode,
// the others only outside Pixel mode, and the getters pick a set by the mode at the time of
// reading.
void TouchDriver::Touch(Vec2 position) {
    screenPosition = position;
    lastScreenPosition = position;
    duration = 0.0f;
    pixelDisplacement = displacement = deltaPixelDisplacement = deltaDisplacement = Vec2{};
    pixelDistance = 0.0f;
    distance = 0.0f;
}

void TouchDriver::Update() { duration += engine::Time::DeltaTime(); }

void TouchDriver::Update(Vec2 newPosition) {
    pixelDisplacement = newPosition - screenPosition;
    deltaPixelDisplacement = newPosition - lastScreenPosition;
    // Path length sums the steps and never shrinks: 30 pixels right and 30 back give a distance of
    // 60 but a displacement of 0.
    pixelDistance += deltaPixelDisplacement.Magnitude();
    if (MobileInput::Mode() != InputMode::Pixel) {
        displacement = MobileInput::ToModeUnit(pixelDisplacement);
        deltaDisplacement = MobileInput::ToModeUnit(deltaPixelDisplacement);
        distance += deltaDisplacement.Magnitude();
    }
    lastScreenPosition = newPosition;
    duration += engine::Time::DeltaTime();
}

// Movement and duration stay readable until the next Touch.
void TouchDriver::Release() { screenPosition = Vec2{}; }

Vec2 TouchDriver::Displacement() const {
    return MobileInput::Mode() == InputMode::Pixel ? pixelDisplacement : displacement;
}
Vec2 TouchDriver::DeltaDisplacement() const {
    return MobileInput::Mode() == InputMode::Pixel ? deltaPixelDisplacement : deltaDisplacement;
}
float TouchDriver::Distance() const { return MobileInput::Mode() == InputMode::Pixel ? pixelDistance : distance; }

} // namespace Corvex
