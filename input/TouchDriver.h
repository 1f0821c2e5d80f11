// The tracking record of one finger (or of the fingers' median point): movement, path length, duration.
#pragma once
#include "core/Vec.h"

namespace Corvex {

class TouchDriver {
public:
    explicit TouchDriver(int id) : id(id) {}

    int Id() const { return id; }

    // Starts tracking at the touch-down position.
    void Touch(Vec2 position);
    // Time passes without movement.
    void Update();
    // The finger moved to a new position this frame.
    void Update(Vec2 newPosition);
    void Release();

    // In the input mode's unit (pixels in Pixel mode).
    Vec2 Displacement() const;
    Vec2 DeltaDisplacement() const;
    float Distance() const;
    // Always pixels.
    Vec2 PixelDisplacement() const { return pixelDisplacement; }
    Vec2 DeltaPixelDisplacement() const { return deltaPixelDisplacement; }
    float PixelDistance() const { return pixelDistance; }
    // The touch-down position (pixels); (0, 0) after release.
    Vec2 Position() const { return screenPosition; }
    Vec2 LastScreenPosition() const { return lastScreenPosition; }
    float Duration() const { return duration; }

    void AddDuration(float seconds) { duration += seconds; }

private:
    int id;
    Vec2 pixelDisplacement{};
    Vec2 displacement{};
    Vec2 deltaPixelDisplacement{};
    Vec2 deltaDisplacement{};
    float pixelDistance = 0.0f;
    float distance = 0.0f;
    Vec2 screenPosition{};
    Vec2 lastScreenPosition{};
    float duration = 0.0f;
};

} // namespace Corvex
