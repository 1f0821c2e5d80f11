// The loading scene's controller: brings up the online services, then loads the game scene; after a
// time-out the player may cancel the wait.
#pragma once
#include <exception>
#include <memory>
#include <string>

#include "core/Timer.h"
#include "engine/Component.h"
#include "engine/Ui.h"

class ConnectionCancelledNotification;
class panel_LoadingController;

class LoadingController : public engine::Component {
public:
    // Set by the scene builder.
    ConnectionCancelledNotification* cancelNotification = nullptr;
    panel_LoadingController* loadingUI = nullptr;
    engine::UiButton* cancelButton = nullptr;
    float timeoutDuration = 4.0f; // seconds

    static constexpr int GameSceneIndex = 1;

    void OnCreate() override;
    void OnFirstFrame() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnCancelButtonTouch();
    void LoadGame();

    Corvex::Timer* TimeoutTimer() const { return timeoutTimer.get(); }
    bool GameLoadRequested() const { return gameLoadRequested; }

private:
    void Start();
    void OnServicesInitialized();
    void OnStartError(const std::exception& e);
    void ShowCancelButton(bool show);
    void ShowPanel(const std::string& message);
    void HidePanel();

    std::unique_ptr<Corvex::Timer> timeoutTimer;
    bool gameLoadRequested = false;
    // Lets a completion that arrives after this component is gone do nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
