/*
 * Waits for the online services and then asks for the game scene. The first frame loads directly
 * when the services are past their uninitialized state; otherwise it starts their initialization
 * with a time-out running, after which the cancel button appears. The services' completion and the
 * cancel path both end in LoadGame, where a flag stops a second request. OnCreate makes the timer
 * that later steps use without a null check, so it has to run first.
 */
#include "core/LoadingController.h"

#include <exception>

#include "core/Log.h"
#include "core/SceneController.h"
#include "engine/OnlineServices.h"
#include "engine/SceneLoader.h"
#include "persistence/Game.h"
#include "ui/ConnectionCancelledNotification.h"
#include "ui/panel_LoadingController.h"

void LoadingController::OnCreate() {
    Game::GameStarted = true;
    timeoutTimer = std::make_unique<Corvex::Timer>("initializer timeout", timeoutDuration, false, false,
                                                   [this] { ShowCancelButton(true); });
    // LateUpdate advances this ticker; on the default game ticker, which this controller does not
    // tick, the time-out would depend on someone else.
    timeoutTimer->SetTicker(&SceneController::UITick1());
    if (cancelButton) {
        cancelButton->Click.Clear();
        cancelButton->Click.Add(this, [this] { OnCancelButtonTouch(); });
    }
}

void LoadingController::LateUpdate() { SceneController::UITick1().Tick(); }

void LoadingController::OnDestroy() {
    *alive = false;
    if (timeoutTimer) timeoutTimer->Pause();
}

void LoadingController::OnFirstFrame() { Start(); }

void LoadingController::Start() {
    try {
        if (engine::OnlineServices::State() != engine::ServicesState::Uninitialized) {
            LoadGame();
            return;
        }
        ShowPanel("Connecting to Services...");
        timeoutTimer->Restart();
        std::weak_ptr<bool> token = alive;
        engine::OnlineServices::InitializeAsync([this, token] {
            const auto stillHere = token.lock();
            // The lock fails once the component has been destroyed; the flag covers the time
            // between OnDestroy and that destruction, when the object still exists.
            if (!stillHere || !*stillHere) return;
            OnServicesInitialized();
        });
    } catch (const std::exception& e) {
        OnStartError(e);
    }
}

// LoadGame pauses the timer before it loads, so an exception from there arrives with the time-out
// stopped.
void LoadingController::OnStartError(const std::exception& e) {
    Log::PrintError("(LoadingController.Start) Loading error! {0}", e.what());
    // The cancel button after the time-out is the way forward, so the time-out must still be running.
    if (timeoutTimer && timeoutTimer->IsPaused() && !timeoutTimer->IsComplete()) timeoutTimer->Resume();
}

void LoadingController::OnServicesInitialized() {
    try {
        if (engine::OnlineServices::State() == engine::ServicesState::Initialized)
            Log::Print("(LoadingController.Start) Online services connected.");
        else
            Log::Print("(LoadingController.Start) Online services connection failed.");
        // A failed connection loads the game too; the state decides just the log line.
        LoadGame();
    } catch (const std::exception& e) {
        OnStartError(e);
    }
}

void LoadingController::ShowCancelButton(bool show) {
    if (cancelButton) cancelButton->Object().SetActive(show);
}

void LoadingController::ShowPanel(const std::string& message) {
    ShowCancelButton(false);
    if (loadingUI) loadingUI->Show(message);
}

void LoadingController::HidePanel() {
    ShowCancelButton(false);
    if (loadingUI) loadingUI->Hide();
}

void LoadingController::OnCancelButtonTouch() {
    HidePanel();
    timeoutTimer->Pause();
    if (!cancelNotification) {
        LoadGame();
        return;
    }
    // Both choices close the message; the game loads once it has closed.
    cancelNotification->OnClosed = [this] { LoadGame(); };
    cancelNotification->Display();
}

void LoadingController::LoadGame() {
    ShowPanel("Loading...");
    timeoutTimer->Pause();
    // A services completion after the player cancelled (or the other way round) must not load twice.
    if (gameLoadRequested) return;
    engine::SceneLoader::LoadScene(GameSceneIndex);
    // Set after the call, so a LoadScene that throws leaves the flag false and a later cancel can
    // try again.
    gameLoadRequested = true;
}
