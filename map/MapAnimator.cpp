#include "map/MapAnimator.h"

#include "assets/AnimatedArt.h"
#include "engine/Redraw.h"
#include "engine/Time.h"

void MapAnimator::Update() {
    if (still) return;
    const float next = AnimatedArt::Step(engine::Time::TimeSinceStart());
    if (next >= 0.0f) engine::Redraw::RequestIn(next);
}
