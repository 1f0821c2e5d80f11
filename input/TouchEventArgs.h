// The records handed to touch handlers: two-finger measurements and the down, move and up arguments.
#pragma once
#include <vector>

namespace Corvex {

// Plain data passed from the touch states to the down, move and up handlers. The driver pointers
// are borrowed, so the records own nothing, and a down or up record can fill both lists when one
// finger changes while another stays.
class TouchDriver;

// A default-built value means no two-finger gesture; the six-value constructor sets the flag.
// Distance and DeltaDistance use the input mode's unit, the rotations degrees.
struct MultiTouch {
    bool isMultiTouch = false;
    float PixelDistance = 0.0f;
    float DeltaPixelDistance = 0.0f;
    float Distance = 0.0f;
    float DeltaDistance = 0.0f;
    float TotalRotation = 0.0f;
    float DeltaRotation = 0.0f;

    MultiTouch() = default;
    MultiTouch(float pixelDistance, float deltaPixelDistance, float distance, float deltaDistance, float totalRotation,
               float deltaRotation)
        : isMultiTouch(true), PixelDistance(pixelDistance), DeltaPixelDistance(deltaPixelDistance), Distance(distance),
          DeltaDistance(deltaDistance), TotalRotation(totalRotation), DeltaRotation(deltaRotation) {}
};

// Empty lists stand for "none".
struct TouchDownEventArgs {
    std::vector<TouchDriver*> Continuous;
    std::vector<TouchDriver*> Down;
    TouchDriver* Median = nullptr;
};

struct TouchMoveEventArgs {
    // An entry is null where the state found no driver for a finger.
    std::vector<TouchDriver*> Drivers;
    Corvex::MultiTouch MultiTouch;
    TouchDriver* Median = nullptr;
};

struct TouchUpEventArgs {
    std::vector<TouchDriver*> Continuous;
    std::vector<TouchDriver*> Up;
    TouchDriver* Median = nullptr;
};

} // namespace Corvex
