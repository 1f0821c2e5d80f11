// Keeps the map's moving art moving: every frame it steps the animated textures (sea, clouds, deposit
// glints) to the frame of the current time and asks the frame loop to wake for the next step, so a view
// redraws only at the animations' own low rate.
#pragma once
#include "engine/Component.h"

class MapAnimator : public engine::Component {
public:
    // Still art (frame 0 for ever), for comparisons and measurements.
    bool still = false;
    void Update() override;
};
