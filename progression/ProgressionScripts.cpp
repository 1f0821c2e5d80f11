/*
 * Ties the progression systems, whose state is largely static, to the life of a game scene.
 * Register hands AddToScene to the scene builder, and the component it adds drives the rest:
 * OnCreate loads tables before creating the systems that use them, OnFirstFrame starts the
 * end-of-game handling, and OnDestroy undoes the subscriptions and state.
 */
#include "progression/ProgressionScripts.h"

#include "core/Scenes.h"
#include "economy/ManualHarvestData.h"
#include "engine/Scene.h"
#include "progression/Bonuses.h"
#include "progression/Chests.h"
#include "progression/EfficiencyResearchesData.h"
#include "progression/ExplorationDelayData.h"
#include "progression/Items.h"
#include "progression/ItemsData.h"
#include "progression/Objectives.h"
#include "progression/ResearchCompletedHandler.h"
#include "progression/Researches.h"
#include "progression/ResearchesData.h"
#include "progression/TileExploredHandler.h"
#include "progression/TreasureMaps.h"
#include "progression/WinGameHandler.h"

// Objectives come last: checking their entries looks up researches and items, which are loaded
// further up.
void ProgressionScripts::LoadTables() {
    ResearchesData::Init();
    EfficiencyResearchesData::Init();
    ItemsData::Init();
    Bonuses::Init();
    Chests::Init();
    ExplorationDelayData::Init();
    TileExploredHandler::Init();
    ManualHarvestData::Init();
    Objectives::Init();
}

void ProgressionScripts::OnCreate() {
    LoadTables();
    // Fills in states just when there are none, so completed researches already restored are kept.
    Researches::Init();
    TileExploredHandler::SetDoExploreRewards(true);
    TreasureMaps::Create();
    TreasureMaps::SetMarkerParent(&Object());
    ResearchCompletedHandler::Create();
    Objectives::Create();
}

void ProgressionScripts::OnFirstFrame() { WinGameHandler::Start(); }

void ProgressionScripts::OnDestroy() {
    TileExploredHandler::SetDoExploreRewards(false);
    ResearchCompletedHandler::Destroy();
    WinGameHandler::ClearAll();
    TreasureMaps::ClearAll();
    Chests::ClearAll();
    Items::ClearAll();
}

void ProgressionScripts::AddToScene(engine::Scene& scene) {
    scene.CreateObject("GameScripts", "GameScripts").AddComponent<ProgressionScripts>();
}

void ProgressionScripts::Register() { Scenes::AddToGameScene(&ProgressionScripts::AddToScene); }
