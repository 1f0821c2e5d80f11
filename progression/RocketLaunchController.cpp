/*
 * Switches the rocket and both smoke flags on at launch, then off when finished is set.
 */
#include "progression/RocketLaunchController.h"

void RocketLaunchController::StartAnimation() {
    rocketShown = true;
    groundSmoke = rocketSmoke = true;
}

void RocketLaunchController::OnAnimationFinish() {
    groundSmoke = rocketSmoke = false;
    rocketShown = false;
    finished = true;
}
