// The ten user-data sections: each owner's record writer and reader, in file order.
#include "persistence/UserDataSections.h"

#include <cstdint>
#include <string>

#include "economy/Buildings.h"
#include "economy/ResourcePool.h"
#include "economy/Stock.h"
#include "persistence/IdleTime.h"
#include "persistence/Serializer.h"
#include "persistence/VectorSerializer.h"
#include "progression/Exploration.h"
#include "progression/FreeChest.h"
#include "progression/Inventory.h"
#include "progression/Objectives.h"
#include "progression/Researches.h"
#if __has_include("input/PlayerControls.h")
#include "input/PlayerControls.h"
#define SKERRY_HAS_PLAYER_CONTROLS 1
#endif
#if __has_include("progression/TreasureMaps.h")
#include "progression/TreasureMaps.h"
#define SKERRY_HAS_TREASURE_MAPS 1
#endif

using Corvex::Serialization::Serializer;
using Corvex::Serialization::Vectors::VectorSerializer;

namespace {

// An owner that writes its own record; until it does, a stand-in writes the record's layout with what the
// owner holds so far (or its empty value), so the sections after it stay aligned in both directions.
template <class Owner>
concept OwnsRecord = requires(std::ostream& out, std::istream& in) {
    Owner::Save(out);
    Owner::Load(in);
};

template <class Owner>
constexpr bool StandIn() { return !OwnsRecord<Owner>; }

void SavePool(std::ostream& stream) { ResourcePool::Data::Save(stream, &ResourcePool::DataModel()); }
void LoadPool(std::istream& stream) {
    const Game::Version& v = Game::SavedVersion;
    ResourcePool::SetDataModel(ResourcePool::Data::Load(stream, Stock::HasWideAmounts(v[0], v[1], v[2])));
}

void SaveBuildings(std::ostream& stream) { Buildings::Save(stream); }
void LoadBuildings(std::istream& stream) { Buildings::Load(stream); }

// Camera position (x, y, z floats) and orthographic size.
void SaveControls(std::ostream& stream) {
#ifdef SKERRY_HAS_PLAYER_CONTROLS
    PlayerControls::Save(stream);
#else
    VectorSerializer::Serialize(stream, Vec3{});
    Serializer::Serialize(stream, 0.0f);
#endif
}
void LoadControls(std::istream& stream) {
#ifdef SKERRY_HAS_PLAYER_CONTROLS
    PlayerControls::Load(stream);
#else
    VectorSerializer::DeserializeToV3(stream);
    Serializer::DeserializeToFloat(stream);
#endif
}

void SaveResearches(std::ostream& stream) { Researches::Save(stream); }
void LoadResearches(std::istream& stream) { Researches::Load(stream); }

void SaveExploration(std::ostream& stream) { Exploration::Save(stream); }
void LoadExploration(std::istream& stream) { Exploration::Load(stream); }

// Item type to stack (type string, count int32).
template <class Owner = Inventory>
void SaveInventory(std::ostream& stream) {
    if constexpr (OwnsRecord<Owner>)
        Owner::Save(stream);
    else
        Serializer::SerializeDictionary(stream, std::vector<std::pair<std::string, std::int32_t>>{},
                                        Serializer::Write{}, Serializer::Write{});
}
template <class Owner = Inventory>
void LoadInventory(std::istream& stream) {
    if constexpr (OwnsRecord<Owner>) {
        Owner::Load(stream);
    } else {
        Serializer::DeserializeToDict(
            stream, [](std::istream& s) { return Serializer::DeserializeToString(s).value_or(""); },
            [](std::istream& s) {
                Serializer::DeserializeToString(s);
                return Serializer::DeserializeToInt(s);
            });
    }
}

void SaveIdleTime(std::ostream& stream) { IdleTime::Save(stream); }
void LoadIdleTime(std::istream& stream) { IdleTime::Load(stream); }

// The cooldown left, a float.
template <class Owner = FreeChest>
void SaveFreeChest(std::ostream& stream) {
    if constexpr (OwnsRecord<Owner>)
        Owner::Save(stream);
    else
        Serializer::Serialize(stream, Owner::TimeLeft());
}
template <class Owner = FreeChest>
void LoadFreeChest(std::istream& stream) {
    if constexpr (OwnsRecord<Owner>)
        Owner::Load(stream);
    else
        Owner::SetTimeLeft(Serializer::DeserializeToFloat(stream));
}

// objectiveIndex, then two slots: a presence flag, the slot, the model (by index or in full), the counters.
void SkipObjectiveSlot(std::istream& stream) {
    if (!Serializer::DeserializeToBool(stream)) return;
    Serializer::DeserializeToInt(stream);
    if (Serializer::DeserializeToBool(stream)) {
        Serializer::DeserializeToInt(stream);
    } else {
        Serializer::DeserializeToInt(stream);
        Serializer::DeserializeToString(stream);
        Serializer::DeserializeToInt(stream);
        Serializer::DeserializeToFloat(stream);
        Serializer::DeserializeToInt(stream);
        Serializer::DeserializeToString(stream);
        Serializer::DeserializeToInt(stream);
    }
    Serializer::DeserializeToInt(stream);
    Serializer::DeserializeToInt(stream);
    Serializer::DeserializeToFloat(stream);
    Serializer::DeserializeToFloat(stream);
}
template <class Owner = Objectives>
void SaveObjectives(std::ostream& stream) {
    if constexpr (OwnsRecord<Owner>) {
        Owner::Save(stream);
    } else {
        Serializer::Serialize(stream, std::int32_t{0});
        Serializer::Serialize(stream, false);
        Serializer::Serialize(stream, false);
    }
}
template <class Owner = Objectives>
void LoadObjectives(std::istream& stream) {
    if constexpr (OwnsRecord<Owner>) {
        Owner::Load(stream);
    } else {
        Serializer::DeserializeToInt(stream);
        SkipObjectiveSlot(stream);
        SkipObjectiveSlot(stream);
    }
}

// The marked positions, a collection of GridPos.
void SaveTreasureMaps(std::ostream& stream) {
#ifdef SKERRY_HAS_TREASURE_MAPS
    TreasureMaps::Save(stream);
#else
    Serializer::SerializeCollection(stream, std::vector<GridPos>{}, VectorSerializer::Write{});
#endif
}
void LoadTreasureMaps(std::istream& stream) {
#ifdef SKERRY_HAS_TREASURE_MAPS
    TreasureMaps::Load(stream);
#else
    Serializer::DeserializeToList(stream, &VectorSerializer::DeserializeToV3Int);
#endif
}

} // namespace

const std::array<UserDataSection, 10>& UserDataSections() {
    static const std::array<UserDataSection, 10> sections{{
        {"ResourcePool", {0, 0, 0}, &SavePool, &LoadPool, nullptr},
        {"Buildings", {0, 0, 0}, &SaveBuildings, &LoadBuildings, nullptr},
        {"PlayerControls", {0, 0, 0}, &SaveControls, &LoadControls, nullptr},
        {"Researches", {0, 0, 0}, &SaveResearches, &LoadResearches, nullptr},
        {"Exploration", {0, 3, 0}, &SaveExploration, &LoadExploration, "(Game.LoadUserData) Exploration failed to load! {0}"},
        {"Inventory", {0, 5, 0}, &SaveInventory<>, &LoadInventory<>, "(Game.LoadUserData) Inventory failed to load! {0}"},
        {"IdleTime", {0, 5, 5}, &SaveIdleTime, &LoadIdleTime, "(Game.LoadUserData) IdleTime failed to load! {0}"},
        {"FreeChest", {0, 5, 7}, &SaveFreeChest<>, &LoadFreeChest<>, "(Game.LoadUserData) FreeChest failed to load! {0}"},
        {"Objectives", {0, 9, 9}, &SaveObjectives<>, &LoadObjectives<>, "(Game.LoadUserData) Objectives failed to load! {0}"},
        {"TreasureMaps", {1, 1, 0}, &SaveTreasureMaps, &LoadTreasureMaps,
         "(Game.LoadUserData) Treasure Maps failed to load! {0}"},
    }};
    return sections;
}

const char* PendingUserDataSections() {
    static const std::string pending = [] {
        std::string names;
        auto add = [&](bool standIn, const char* name) {
            if (standIn) names += names.empty() ? name : std::string(", ") + name;
        };
#ifndef SKERRY_HAS_PLAYER_CONTROLS
        add(true, "PlayerControls");
#endif
        add(StandIn<Inventory>(), "Inventory");
        add(StandIn<FreeChest>(), "FreeChest");
        add(StandIn<Objectives>(), "Objectives");
#ifndef SKERRY_HAS_TREASURE_MAPS
        add(true, "TreasureMaps");
#endif
        return names;
    }();
    return pending.c_str();
}
