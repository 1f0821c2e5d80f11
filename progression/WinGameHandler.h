// WinGameHandler: the end of the game. Constructing a launch pad launches a rocket; the first launch records
// the win as it starts, and its sequence ends by offering a new game. Also the new-game path shared with the
// settings dialog.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/GridPos.h"
#include "core/Timer.h"
#include "core/Vec.h"
#include "progression/RocketLaunchController.h"

struct BuildingEventArgs;

class WinGameHandler {
public:
    // Designer values.
    static inline float sequenceDuration = 8.0f;
    static inline Vec3 rocketOffset{0.0f, 0.35f, 0.0f};
    static inline std::string emptyLaunchPad = "launch pad empty";

    // The component's first frame: reads "GameOver", makes the sequence timer and listens to construction.
    static void Start();
    static bool GameWon() { return gameWon; }
    static GridPos LaunchPadPosition() { return launchPadPosition; }
    static Corvex::Timer* SequenceTimer() { return sequenceTimer.get(); }
    // Rockets still flying (each is dropped when its animation finishes).
    static const std::vector<std::unique_ptr<RocketLaunchController>>& Rockets() { return rockets; }
    static void OnRocketFinished(RocketLaunchController* rocket);

    static void OnBuildingConstruction(const BuildingEventArgs& args);
    static void OnSequenceFinish();
    // "FirstTimePlayer" 1, "GameOver" 0, the save files deleted, and the session reloaded without saving.
    static void StartNewGame();
    static void OnClose();

    // Stops listening and drops the timer and rockets (the component goes with the scene).
    static void ClearAll();

private:
    static inline bool gameWon = false;
    // The winning launch runs: its end shows the winning message.
    static inline bool winShowPending = false;
    static inline GridPos launchPadPosition;
    static inline std::unique_ptr<Corvex::Timer> sequenceTimer;
    static inline std::vector<std::unique_ptr<RocketLaunchController>> rockets;
};
