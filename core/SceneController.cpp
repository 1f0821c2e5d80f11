#include "core/SceneController.h"

#include <fmt/format.h>

#include <filesystem>
#include <vector>

#include "audio/AudioUI.h"
#include "core/DesignerDataCheck.h"
#include "core/GameInterface.h"
#include "core/LaunchOptions.h"
#include "core/Log.h"
#include "core/MainGameLoop.h"
#include "core/StateResets.h"
#include "core/Timer.h"
#include "economy/Building.h"
#include "economy/Buildings.h"
#include "economy/ManualHarvest.h"
#include "economy/ResourcePool.h"
#include "engine/Clock.h"
#include "engine/Platform.h"
#include "engine/RandomSource.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "input/PlayerControls.h"
#include "input/PlayerInput.h"
#include "map/Map.h"
#include "persistence/IdleTime.h"
#include "persistence/ReturningPlayerMessage.h"
#include "progression/Chests.h"
#include "progression/Exploration.h"
#include "progression/FreeChest.h"
#include "progression/Inventory.h"
#include "progression/Objectives.h"
#include "progression/Researches.h"
#include "ui/Notifications.h"
#include "ui/TutorialHandler.h"
#include "ui/menu_ContextControllerNEW.h"
#include "worldgen/World.h"

using Corvex::StateMachine::IState;

SceneController* SceneController::Instance() {
    if (instance) return instance;
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* object = scene->FindWithTag("GameController"))
            return object->GetComponent<SceneController>();
    return nullptr;
}

// The game ticker is the one timers bind to when given none.
Corvex::Ticker& SceneController::Tick1() { return Corvex::Timer::GameTicker(); }

Corvex::Ticker& SceneController::UITick1() {
    static Corvex::Ticker ticker;
    return ticker;
}

std::string SceneController::CurrentState() {
    return gameStateMachine && gameStateMachine->Current() ? gameStateMachine->Current()->StateKey() : "";
}

std::string SceneController::CurrentMenuState() {
    return menuState && menuState->Current() ? menuState->Current()->StateKey() : "";
}

void SceneController::TransitionToGameState(IState* state) {
    if (gameStateMachine) gameStateMachine->TransitionTo(state);
}

void SceneController::TransitionToMenuState(IState* state) {
    if (!menuState) return;
    if (state) {
        menuState->TransitionTo(state);
        AudioUI::PlayPanelUp();
        return;
    }
    if (menuState->Current()) AudioUI::PlayPanelDown();
    menuState->TransitionTo(std::string());
}

void SceneController::TransitionToMenuStateKey(const std::string& stateKey) {
    if (!menuState) return;
    if (stateKey.empty()) {
        TransitionToMenuState(nullptr);
        return;
    }
    menuState->TransitionTo(stateKey); // an unregistered key throws the machine's not-found error
    if (menuState->Current()) AudioUI::PlayPanelUp();
}

void SceneController::OnCreate() {
    instance = this;
    if (!sceneStarted) {
        sceneStarted = true;
        Init();
        if (Game::GameStarted) runStart = true;
    }
    Game::GameStarted = true;
}

namespace {
// Autosave: after this much play, and soon after an action that spends or earns a lot, but never sooner
// than the gap after the previous save.
constexpr double AutosaveInterval = 60.0;
constexpr double MinimumSecondsBetweenSaves = 10.0;
// Stalls shorter than this are not worth a pause and resume.
constexpr double SmallestCreditedGap = 1.0;
const int AutosaveOwner = 0;
} // namespace

bool SceneController::IsFirstTimePlayer() {
    // The save files are the authority: a folder holding a user-data file is a returning player whatever
    // the settings say (they may be lost or damaged), and one holding no save file at all is a new player
    // (the first session ended before anything was saved).
    LaunchOptions& launch = LaunchOptions::Current();
    if (launch.newGame) {
        launch.newGame = false; // a reload in this process ("Try again") loads what was saved since
        return true;
    }
    if (Game::SaveFileExists(Game::UserDataFileName)) return false;
    if (!Game::SaveFileExists(Game::GameDataFileName)) return true;
    return engine::Settings::GetInt("FirstTimePlayer", 1) == 1;
}

void SceneController::Init() {
    // Designer data that contradicts itself stops the game here, before anything is made or saved.
    DesignerDataCheck::Run();
    if (IsFirstTimePlayer()) {
        engine::Settings::SetInt("FirstTimePlayer", 0);
        Log::Print("(SceneController.Init) New player! Creating a new world.");
        CreateNewWorld();
        Game::Session = std::make_unique<Game::Data>();
    } else {
        Log::Print("(SceneController.Init) Returning player! Loading the saved world.");
        LoadSavedWorld();
    }
    Log::Print("(SceneController.Init) World seed: {0}", Game::WorldSeed);

    // Big actions ask for an early save.
    auto soon = [](const auto&) { saveWanted = true; };
    Buildings::BuildingEvent.Remove(&AutosaveOwner);
    Buildings::BuildingEvent.Add(&AutosaveOwner, soon);
    Building::ModifiedEvent.Remove(&AutosaveOwner); // an upgrade
    Building::ModifiedEvent.Add(&AutosaveOwner, soon);
    Researches::ResearchEvent.Remove(&AutosaveOwner);
    Researches::ResearchEvent.Add(&AutosaveOwner, soon);
    Objectives::ObjectiveCompleteEvent.Remove(&AutosaveOwner);
    Objectives::ObjectiveCompleteEvent.Add(&AutosaveOwner, soon);
    Chests::ChestOpenedEvent.Remove(&AutosaveOwner);
    Chests::ChestOpenedEvent.Add(&AutosaveOwner, soon);
    secondsSinceSave = 0.0;
    saveWanted = false;

    gameStateMachine = std::make_unique<StateMachineType>(nullptr, nullptr);
    gameStateMachine->TransitionTo(MainGameLoop::Instance());

    menuState = std::make_unique<StateMachineType>(nullptr, nullptr);
    if (auto* contextMenu = menu_ContextControllerNEW::Instance()) menuState->Add(contextMenu);
}

void SceneController::CreateNewWorld() {
    ResourcePool::SetDataModel(std::make_unique<ResourcePool::Data>());
    ResourcePool::AddAsset(Stock("workers", 250));
    ResourcePool::AddAsset(Stock("food", 8000));
    ResourcePool::AddAsset(Stock("lumber", 7000));

    const LaunchOptions& launch = LaunchOptions::Current();
    const int seed = launch.seed ? static_cast<int>(*launch.seed) : engine::RandomSource::Range(0, 2147483647);
    engine::Settings::SetInt("Seed", seed);
    Game::WorldSeed = static_cast<std::uint32_t>(engine::Settings::GetInt("Seed", 0));
    newWorldUnsaved = true;

    World::Generate(Game::WorldSeed);
    Map::RenderFinalWorld();
    PlayerControls::CenterCameraOnMapTileInstantly(Map::GetMapTile(World::StartPosition()));
}

void SceneController::LoadSavedWorld() {
    // The world is regenerated from its seed first and the saved data laid over it. The seed in the saves
    // wins over the settings', which may be lost or damaged.
    const auto stored = static_cast<std::uint32_t>(engine::Settings::GetInt("Seed", 0));
    const std::optional<std::uint32_t> saved = Game::SavedSeed();
    if (saved && *saved != stored) {
        Log::PrintError("(SceneController.LoadSavedWorld) The settings name seed {0}, the saves {1}: the saves win",
                        stored, *saved);
        engine::Settings::SetInt("Seed", static_cast<int>(*saved));
    }
    Game::WorldSeed = saved.value_or(stored);
    World::Generate(Game::WorldSeed);
    loadingStatus = Game::LoadAll();
    Map::RenderFinalWorld();
}

void SceneController::OnFirstFrame() {
    if (sceneInit) return;
    sceneInit = true;
    Map::SetSceneInitialized(true);
    if (runStart) OnGameEnter();
    // A new world is saved at once, so a crash in the first minutes does not lose it.
    if (newWorldUnsaved) Autosave();
}

void SceneController::Autosave() {
    if (!SaveData || IsLoadingFailure(loadingStatus) || !Game::Session) return;
    newWorldUnsaved = false;
    secondsSinceSave = 0.0;
    saveWanted = false;
    // The files get the session record a pause now would write, so after a crash the time since this save is
    // credited as time away; play goes on with the record as it was, so the next pause counts the play
    // period once.
    Game::Data& session = *Game::Session;
    const Game::Data playing = session;
    session.LastPause = engine::Clock::UtcNow();
    session.TotalGameTime = session.TotalGameTime + (session.LastPause - session.LastResume);
    SaveAll("Autosave");
    session = playing;
}

void SceneController::CreditFrameGap(double seconds) {
    if (!sceneInit || !Game::Session || IsLoadingFailure(loadingStatus)) return;
    // As a pause when the stall began and a resume now: the idle budget decides what is credited.
    Game::Data& session = *Game::Session;
    const engine::TimeSpan gap = engine::TimeSpan::FromTicks(
        static_cast<std::int64_t>(std::min(seconds, 100.0 * 365.0 * 86400.0) * engine::TimeSpan::TicksPerSecond));
    session.LastPause = engine::Clock::UtcNow() - gap;
    if (session.LastPause < session.LastResume) session.LastPause = session.LastResume;
    session.TotalGameTime = session.TotalGameTime + (session.LastPause - session.LastResume);
    Log::Print("(SceneController.CreditFrameGap) A stall of {0:.1f} s is credited as time away", seconds);
    OnGameEnter();
}

void SceneController::OnGameEnter() {
    if (IsLoadingFailure(loadingStatus)) {
        Notifications::DisplayNotificationLoadingFailure(loadingStatus);
        return;
    }
    if (!sceneStarted) {
        sceneStarted = true;
        Init();
    }
    Log::Print("(SceneController.OnGameEnter) Game enter!");

    if (!Game::Session) Game::TryLoadGameData();
    if (!Game::Session) {
        Log::PrintError("(SceneController.OnGameEnter) Critical error! Session is null!");
        return;
    }
    Game::Data& session = *Game::Session;
    session.LastResume = engine::Clock::UtcNow();
    const engine::TimeSpan idleTimeElapsed = session.IdleTimeElapsed();
    session.TotalIdleTime = session.TotalIdleTime + idleTimeElapsed;

    IdleTime::UpdateIdleTime(idleTimeElapsed);

    // One advance by the credited time, in the main loop's order; the main-loop event is not raised for it.
    const float seconds = static_cast<float>(IdleTime::LastIdleTime().TotalSeconds());
    ResourcePool::ProgressTime(seconds);
    Exploration::Update(seconds);
    FreeChest::UpdateCooldown(seconds);

    if (idleTimeElapsed.TotalMinutes() >= 6.0 && TutorialHandler::TutorialComplete() &&
        loadingStatus == LoadingStatus::Successful) {
        ReturningPlayerMessage::ShowWelcomeMessage(ResourcePool::Income());
    } else {
        PlayerInput::TransitionTo(PlayerInput::PlayState());
        TutorialHandler::StartScene();
    }

    Log::Print("(SceneController.OnGameEnter) Idle time elapsed:{0}", idleTimeElapsed.TotalSeconds());
    Log::Print("(SceneController.OnGameEnter) First play session: " + FormatFirstPlay(session.FirstPlay));
}

void SceneController::OnGameExit() {
    Log::Print("(SceneController.OnGameExit) Game exit!");
    if (!SaveData || IsLoadingFailure(loadingStatus)) return;
    if (!Game::Session) return; // nothing to stamp: play was never entered
    Game::Data& session = *Game::Session;
    session.LastPause = engine::Clock::UtcNow();
    session.TotalGameTime = session.TotalGameTime + (session.LastPause - session.LastResume);
    // A save that fails (a full disk, say) has left the previous files whole; play goes on.
    SaveAll("OnGameExit");
}

void SceneController::SaveAll(const char* caller) {
    try {
        Game::SaveAll();
        saveFailing = false;
    } catch (const std::exception& e) {
        Log::PrintError("(SceneController.{0}) Saving failed: {1}", caller, e.what());
        if (!saveFailing) GameInterface::Current().ShowSaveFailed();
        saveFailing = true;
    }
}

void SceneController::Update() {
    if (engine::Time::FrameGap() >= SmallestCreditedGap) CreditFrameGap(engine::Time::FrameGap());
    Tick1().Tick();
    if (gameStateMachine) gameStateMachine->Update();
    if (menuState) menuState->Update();

    if (!sceneInit) return;
    secondsSinceSave += engine::Time::DeltaTime();
    if (secondsSinceSave >= AutosaveInterval || (saveWanted && secondsSinceSave >= MinimumSecondsBetweenSaves))
        Autosave();
}

void SceneController::LateUpdate() { UITick1().Tick(); }

void SceneController::OnPause() {
    if (!sceneStarted) return;
    OnGameExit();
}

void SceneController::OnResume() {
    if (!sceneStarted) return;
    OnGameEnter();
}

void SceneController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SceneController::Reload(bool saveData) {
    SceneController* controller = Instance();
    if (!controller) return;
    Log::Print("$(SceneController.Reload) Reloading scene!");
    if (saveData) controller->OnGameExit();

    StateResets::ResetModel();
    StateResets::ResetInterface();

    sceneStarted = false;
    sceneInit = false;

    PlayerInput::TransitionTo(nullptr);
    if (gameStateMachine) gameStateMachine->TransitionTo(std::string());
    if (menuState) menuState->TransitionTo(std::string());

    Tick1().Clear();
    UITick1().Clear();

    Map::Reset(true);
    // Otherwise the reloaded scene's load would count as play: upgrades replayed from the save would be
    // charged again ("Try again").
    Map::SetSceneInitialized(false);

    engine::SceneLoader::LoadScene(0);
}

void SceneController::ClearAllFileData(const std::string& extension, bool doSaveOnExit) {
    SaveData = doSaveOnExit;
    Log::DoDevLog = doSaveOnExit;
    // What a failed load found damaged is kept aside, not deleted: it may yet be recovered.
    Game::KeepDamagedFiles();
    const std::string wanted = extension.empty() || extension[0] == '.' ? extension : "." + extension;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Platform::PersistentDataPath(), error)) {
        if (!entry.is_regular_file(error)) continue;
        if (wanted.empty() || entry.path().extension() == wanted) files.push_back(entry.path());
    }
    if (error)
        Log::PrintError("(SceneController.ClearAllFileData) Listing the data folder failed: {0}", error.message());
    for (const auto& file : files) {
        if (!std::filesystem::exists(file, error)) continue;
        Log::Print("Deleting file..." + file.filename().string());
        if (!std::filesystem::remove(file, error) && error)
            Log::PrintError("(SceneController.ClearAllFileData) Deleting {0} failed: {1}", file.string(),
                            error.message());
    }
}

void SceneController::ClearPlayerData() {
    engine::Settings::SetInt("FirstTimePlayer", 1);
    TutorialHandler::ResetTutorial();
}

void SceneController::ClearAllData() {
    Log::Print("Clearing all data...");
    ClearPlayerData();
    ClearAllFileData("", false);
}

void SceneController::ClearProcessState() {
    instance = nullptr;
    sceneStarted = false;
    sceneInit = false;
    SaveData = true;
    secondsSinceSave = 0.0;
    saveWanted = false;
    saveFailing = false;
    gameStateMachine.reset();
    menuState.reset();
    Tick1().Clear();
    UITick1().Clear();
    MainGameLoop::MainGameLoopEvent.Clear();
}

std::string SceneController::FormatFirstPlay(engine::DateTime time) {
    static constexpr const char* Weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
    static constexpr const char* Months[] = {"Jan",  "Feb", "Mar",  "Apr", "May", "June",
                                             "July", "Aug", "Sept", "Oct", "Nov", "Dec"};
    const int hour = time.Hour();
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    const int minute = time.Minute();
    const std::string minutes = minute < 10 ? "0" + std::to_string(minute) : std::to_string(minute);
    return fmt::format("{0}, {1} {2}, ", Weekdays[time.DayOfWeek()], Months[time.Month() - 1], time.Day()) +
           fmt::format("{0}:{1} {2}", hour12, minutes, hour < 12 ? "am" : "pm");
}
