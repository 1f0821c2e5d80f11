#include "engine/Application.h"

#include <memory>

#include "engine/DebugOverlay.h"
#include "engine/FrameRecorder.h"
#include "engine/MainThread.h"
#include "engine/OnlineServices.h"
#include "engine/Redraw.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneRenderer.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// The recorder over the renderer in use, and the hash of the frame it last let through.
struct Drawing {
    Renderer* target = nullptr;
    std::unique_ptr<FrameRecorder> recorder;
    std::uint64_t lastDrawn = 0;
};
Drawing& CurrentDrawing() {
    static Drawing drawing;
    return drawing;
}

bool HasInput(const InputFrame& input) {
    return !input.touches.empty() || !input.keysDown.empty() || input.wheelDelta != 0.0f ||
           input.rightDragDelta.x != 0.0f || input.rightDragDelta.y != 0.0f;
}

// Draws the scene when it would differ from the last drawn frame, or when asked to (see Redraw.h).
void DrawIfChanged(Renderer& renderer, bool hadInput) {
    Drawing& drawing = CurrentDrawing();
    if (drawing.target != &renderer || !drawing.recorder) {
        drawing.target = &renderer;
        drawing.recorder = std::make_unique<FrameRecorder>(renderer);
        Redraw::Request();
    }
    SceneRenderer::Draw(SceneLoader::Current(), *drawing.recorder);
    const bool requested = Redraw::TakeRequest();
    const bool draw = requested || hadInput || drawing.recorder->Hash() != drawing.lastDrawn;
    if (draw) {
        drawing.recorder->Replay();
        drawing.lastDrawn = drawing.recorder->Hash();
    }
    Redraw::SetLastFrameDrew(draw);
    Redraw::CountFrame(draw);
}
} // namespace

void Application::RunFrame(float deltaSeconds, InputFrame input, double gapSeconds) {
    Time::BeginFrame(deltaSeconds, gapSeconds);
    Redraw::Advance(deltaSeconds);
    const bool hadInput = HasInput(input);
    Input::SetFrame(std::move(input));

    MainThread::Drain();
    OnlineServices::OnFrame();
    SceneLoader::ApplyPendingLoad();

    if (Scene* scene = SceneLoader::Current()) {
        Ui::ProcessInput();
        scene->Update();
        scene->LateUpdate();
    }
    // A load asked for during the frame replaces the scene that asked, not the one it ran in.
    if (Scene* scene = SceneLoader::Current()) scene->FlushDestroyed();
    if (Settings::Dirty()) Settings::Save();

    // The interface's one layout pass of the frame, after the last update: the hit list of the next
    // frame's presses is what this frame draws.
    if (Scene* scene = SceneLoader::Current()) Ui::LayOut(*scene, current);
    if (current) {
        DrawIfChanged(*current, hadInput);
        DebugOverlay::CountFrame(deltaSeconds, Redraw::LastFrameDrew());
    }
    if (frameEnd) frameEnd();
}

void Application::Pause() {
    if (paused) return;
    paused = true;
    if (Scene* scene = SceneLoader::Current()) scene->Pause();
    Settings::Save();
}

void Application::Resume() {
    if (!paused) return;
    paused = false;
    if (Scene* scene = SceneLoader::Current()) scene->Resume();
}

void Application::Shutdown() {
    Pause();
    SceneLoader::Unload();
    MainThread::Clear();
    Settings::Save();
}

void Application::Reset() {
    SceneLoader::Unload();
    MainThread::Clear();
    OnlineServices::Reset();
    Input::Clear();
    Ui::Reset();
    Time::Reset();
    paused = false;
    quitRequested = false;
    current = nullptr;
    frameEnd = nullptr;
    CurrentDrawing() = Drawing{};
    Redraw::Reset();
}

} // namespace engine
