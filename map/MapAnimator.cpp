#include "map/MapAnimator.h"

#include "assets/AnimatedArt.h"
#include "engine/Application.h"
#include "engine/Redraw.h"
#include "engine/Time.h"
#include "map/MapController.h"

void MapAnimator::Update() {
    // Without a renderer nothing is drawn (the console, a headless run), so the moving pictures need no new
    // frames: drawing them costs far more than the rest of such a frame.
    if (still || !engine::Application::GetRenderer()) return;
    // Clouds move only while some cell is under them.
    bool fogged = false;
    if (MapController* controller = MapController::Main())
        for (GridLevelController* level : controller->gridLevels)
            if (level->Fog != nullptr && level->Fog->TileCount() > 0) fogged = true;
    const float next = AnimatedArt::Step(engine::Time::TimeSinceStart(), fogged);
    if (next >= 0.0f) engine::Redraw::RequestIn(next);
}
