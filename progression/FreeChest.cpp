#include "progression/FreeChest.h"

void FreeChest::UpdateCooldown(float timePassed) {
    if (timeLeft <= 0.0f) return;
    timeLeft -= timePassed;
    if (timeLeft < 0.0f) timeLeft = 0.0f;
}
