#include "engine/Application.h"

#include "engine/DebugOverlay.h"
#include "engine/MainThread.h"
#include "engine/OnlineServices.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneRenderer.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/Ui.h"

namespace engine {

void Application::RunFrame(float deltaSeconds, InputFrame input) {
    Time::BeginFrame(deltaSeconds);
    DebugOverlay::CountFrame(deltaSeconds);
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

    if (current) SceneRenderer::Draw(SceneLoader::Current(), *current);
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
    Time::Reset();
    paused = false;
    quitRequested = false;
    current = nullptr;
}

} // namespace engine
