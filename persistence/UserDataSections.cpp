// The ten user-data sections: each owner's record writer and reader, in file order.
#include "persistence/UserDataSections.h"

#include "economy/Buildings.h"
#include "economy/ResourcePool.h"
#include "economy/Stock.h"
#include "persistence/CameraRecord.h"
#include "persistence/IdleTime.h"
#include "progression/Exploration.h"
#include "progression/FreeChest.h"
#include "progression/Inventory.h"
#include "progression/Objectives.h"
#include "progression/Researches.h"
#include "progression/TreasureMaps.h"

namespace {

void SavePool(std::ostream& stream) { ResourcePool::Data::Save(stream, &ResourcePool::DataModel()); }
// Needs Game::SavedVersion to hold the version of the file being read before it is called. With
// the wrong amount width the read would take the wrong number of bytes and leave the stream out of
// step. Load finishes before SetDataModel runs, so if it throws, the pool keeps its current model.
void LoadPool(std::istream& stream) {
    const Game::Version& v = Game::SavedVersion;
    ResourcePool::SetDataModel(ResourcePool::Data::Load(stream, Stock::HasWideAmounts(v[0], v[1], v[2])));
}

} // namespace

const std::array<UserDataSection, 10>& UserDataSections() {
    static const std::array<UserDataSection, 10> sections{{
        {"ResourcePool", {0, 0, 0}, &SavePool, &LoadPool, nullptr},
        {"Buildings", {0, 0, 0}, &Buildings::Save, &Buildings::Load, nullptr},
        {"PlayerControls", {0, 0, 0}, &CameraRecord::Save, &CameraRecord::Load, nullptr},
        {"Researches", {0, 0, 0}, &Researches::Save, &Researches::Load, nullptr},
        {"Exploration",
         {0, 3, 0},
         &Exploration::Save,
         &Exploration::Load,
         "(Game.LoadUserData) Exploration failed to load! {0}"},
        {"Inventory",
         {0, 5, 0},
         &Inventory::Save,
         &Inventory::Load,
         "(Game.LoadUserData) Inventory failed to load! {0}"},
        {"IdleTime", {0, 5, 5}, &IdleTime::Save, &IdleTime::Load, "(Game.LoadUserData) IdleTime failed to load! {0}"},
        {"FreeChest",
         {0, 5, 7},
         &FreeChest::Save,
         &FreeChest::Load,
         "(Game.LoadUserData) FreeChest failed to load! {0}"},
        {"Objectives",
         {0, 9, 9},
         &Objectives::Save,
         &Objectives::Load,
         "(Game.LoadUserData) Objectives failed to load! {0}"},
        {"TreasureMaps",
         {1, 1, 0},
         &TreasureMaps::Save,
         &TreasureMaps::Load,
         "(Game.LoadUserData) Treasure Maps failed to load! {0}"},
    }};
    return sections;
}
