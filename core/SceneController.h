// The game scene's session controller: start-up of a new or restored world, the two tickers, the game and
// menu state machines, entering and leaving play, and the reload back to the loading scene.
#pragma once
#include <memory>
#include <string>

#include "core/StateMachine.h"
#include "core/Ticker.h"
#include "engine/Component.h"
#include "persistence/Game.h"

class SceneController : public engine::Component {
public:
    using StateMachineType = Corvex::StateMachine::StateMachine<Corvex::StateMachine::IState>;

    // The registered controller, else the one on the object tagged "GameController".
    static SceneController* Instance();

    static inline bool SaveData = true;
    static bool SceneStarted() { return sceneStarted; }
    static bool SceneInitialized() { return sceneInit; }

    static Corvex::Ticker& Tick1();
    static Corvex::Ticker& UITick1();
    static StateMachineType* GameStateMachine() { return gameStateMachine.get(); }
    static StateMachineType* MenuState() { return menuState.get(); }

    // StateKey of the current state, "" when there is none.
    static std::string CurrentState();
    static std::string CurrentMenuState();
    static void TransitionToGameState(Corvex::StateMachine::IState* state);
    static void TransitionToMenuState(Corvex::StateMachine::IState* state);
    static void TransitionToMenuStateKey(const std::string& stateKey);

    static void Reload(bool saveData);

    // New-game clean-up. ClearAllFileData sets SaveData (and the developer log switch) to doSaveOnExit and
    // deletes the files of the persistent data folder with the extension ("savb": the save files; "": all).
    static void ClearAllFileData(const std::string& extension, bool doSaveOnExit);
    // "FirstTimePlayer" 1 and the tutorial reset.
    static void ClearPlayerData();
    // Everything: player data and every file, and no saving for the rest of the process (developer controls).
    static void ClearAllData();

    void OnGameEnter();
    void OnGameExit();
    LoadingStatus GetLoadingStatus() const { return loadingStatus; }
    bool RunStart() const { return runStart; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void Update() override;
    void LateUpdate() override;
    void OnPause() override;
    void OnResume() override;
    void OnDestroy() override;

    // Back to a fresh process's session state (tests and the console start over with it).
    static void ClearProcessState();

    // "First play session" text: weekday, month abbreviation, day, 12-hour time.
    static std::string FormatFirstPlay(engine::DateTime time);

    // Saves now as a pause would, without leaving play (the periodic and after-action saves).
    void Autosave();
    // Credits a stall of the frame loop as time away, through the idle budget.
    void CreditFrameGap(double seconds);

private:
    static bool IsFirstTimePlayer();
    // Writes both save files; a failure leaves the previous ones whole, is logged as the caller's, and is told
    // to the player once per failing streak (not again every minute while the disk stays full).
    static void SaveAll(const char* caller);
    void Init();
    void CreateNewWorld();
    void LoadSavedWorld();

    static inline SceneController* instance = nullptr;
    static inline bool sceneStarted = false;
    static inline bool sceneInit = false;
    static inline std::unique_ptr<StateMachineType> gameStateMachine;
    static inline std::unique_ptr<StateMachineType> menuState;
    static inline double secondsSinceSave = 0.0;
    static inline bool saveWanted = false;
    static inline bool saveFailing = false;

    bool runStart = false;
    bool newWorldUnsaved = false;
    LoadingStatus loadingStatus = LoadingStatus::NotApplicable;
};
