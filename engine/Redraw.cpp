#include "engine/Redraw.h"

#include <algorithm>

namespace engine {

void Redraw::RequestIn(float seconds) {
    seconds = std::max(seconds, 0.0f);
    wakeIn = wakeIn < 0.0f ? seconds : std::min(wakeIn, seconds);
}

bool Redraw::TakeRequest() {
    const bool was = requested;
    requested = false;
    return was;
}

float Redraw::SecondsUntilWake(float idle) { return wakeIn < 0.0f ? idle : std::min(wakeIn, idle); }

void Redraw::Advance(float seconds) {
    if (wakeIn < 0.0f) return;
    wakeIn -= seconds;
    // A deadline reached is spent: the frame that reached it runs now.
    if (wakeIn <= 0.0f) wakeIn = -1.0f;
}

void Redraw::Reset() {
    requested = true;
    lastFrameDrew = true;
    wakeIn = -1.0f;
    framesDrawn = 0;
    framesSkipped = 0;
}

} // namespace engine
