// RocketLaunchController: the rocket that lifts off a launch pad, with its two smoke trails.
#pragma once
#include "core/Vec.h"

class RocketLaunchController {
public:
    explicit RocketLaunchController(Vec3 worldPosition) : worldPosition(worldPosition) {}

    // Shows the rocket, starts both smoke systems and plays the "Launch" animation.
    void StartAnimation();
    // Called by the launch animation's last frame: stops the smoke; the rocket is then destroyed.
    void OnAnimationFinish();

    Vec3 WorldPosition() const { return worldPosition; }
    bool RocketShown() const { return rocketShown; }
    bool Smoking() const { return groundSmoke && rocketSmoke; }
    bool Finished() const { return finished; }

private:
    Vec3 worldPosition;
    bool rocketShown = false;
    bool groundSmoke = false;
    bool rocketSmoke = false;
    bool finished = false;
};
