/*
 * Runs the launch that ends the game. Start loads the stored win, creates the timer and subscribes
 * to building events. A finished launch pad then adds a rocket, swaps the tile and restarts the
 * timer, whose end renders the final tile and, for the first win only, shows the winning prompt.
 * gameWon remembers the win itself, while winShowPending remembers that its prompt is still owed.
 */
#include "progression/WinGameHandler.h"

#include <algorithm>

#include "audio/AudioMusic.h"
#include "core/GameInterface.h"
#include "core/Prompt.h"
#include "core/SceneController.h"
#include "economy/Building.h"
#include "economy/Buildings.h"
#include "engine/Settings.h"
#include "map/Map.h"
#include "map/MapTile.h"

namespace {
// Its address is the key for the building event handler; the value is unused.
int owner = 0;
} // namespace

void WinGameHandler::Start() {
    gameWon = engine::Settings::GetInt("GameOver", 0) != 0;
    sequenceTimer = std::make_unique<Corvex::Timer>("Game Over Sequence", sequenceDuration, false, false,
                                                    [] { OnSequenceFinish(); });
    Buildings::BuildingEvent.Remove(&owner);
    Buildings::BuildingEvent.Add(&owner, [](const BuildingEventArgs& args) { OnBuildingConstruction(args); });
}

void WinGameHandler::OnBuildingConstruction(const BuildingEventArgs& args) {
    const Building* pad = args.TriggeringBuilding;
    // Removals arrive through the same event and must not launch a rocket.
    if (args.IsRemoved || !pad || pad->Type() != "launch pad") return;
    const GridPos position = pad->MapPosition();
    MapTile* tile = Map::GetMapTile(position);
    Vec3 at{};
    if (tile) at = Map::GetWorldPosition(*tile);
    rockets.push_back(std::make_unique<RocketLaunchController>(
        Vec3{at.x + rocketOffset.x, at.y + rocketOffset.y, at.z + rocketOffset.z}));
    rockets.back()->StartAnimation();

    Map::OverrideTile(position, emptyLaunchPad);
    launchPadPosition = position;
    // A second pad built during the sequence starts the full duration again. winShowPending stays
    // set, so the prompt still appears once, at the later end.
    if (sequenceTimer) sequenceTimer->Restart(sequenceDuration);

    if (!gameWon) {
        // The win is stored as the launch starts: closing the app during the sequence keeps it.
        gameWon = true;
        winShowPending = true;
        engine::Settings::SetInt("GameOver", 1);
        GameInterface::Current().CenterCameraOn(tile);
        AudioMusic::PlayVictoryMusic();
    }
}

// The vector owns the rocket, so it is told of the finish before the erase destroys it. The
// caller's pointer is invalid afterwards.
void WinGameHandler::OnRocketFinished(RocketLaunchController* rocket) {
    if (!rocket) return;
    rocket->OnAnimationFinish();
    rockets.erase(std::remove_if(rockets.begin(), rockets.end(), [&](const auto& r) { return r.get() == rocket; }),
                  rockets.end());
}

void WinGameHandler::OnSequenceFinish() {
    Map::RenderFinal(launchPadPosition);
    // Later launch pads replay the launch without a notification.
    if (!winShowPending) return;
    winShowPending = false;
    Prompt* shown = GameInterface::Current().ShowWinning();
    if (!shown) return;
    // Input is held only once a prompt exists, since it is the prompt's OnClose that releases it.
    GameInterface::Current().HoldInput();
    shown->OnAccept = [] { StartNewGame(); };
    shown->OnClose = [] { OnClose(); };
}

void WinGameHandler::StartNewGame() {
    engine::Settings::SetInt("FirstTimePlayer", 1);
    // Reset before the reload, because Start reads this setting to decide whether the game is won.
    engine::Settings::SetInt("GameOver", 0);
    SceneController::ClearAllFileData("savb", true);
    SceneController::Reload(false);
}

void WinGameHandler::OnClose() { GameInterface::Current().ReleaseInput(); }

// gameWon is left alone, as Start reads it again from the settings.
void WinGameHandler::ClearAll() {
    Buildings::BuildingEvent.Remove(&owner);
    sequenceTimer.reset();
    rockets.clear();
    winShowPending = false;
}
