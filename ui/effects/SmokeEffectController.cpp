/*
 * Keeps smoke over buildings whose properties ask for it. Building events, and a pass over the
 * existing buildings in the first frame, lead to CreateSmokeEffects, which takes one emitter per
 * chimney position and files them under the building. Removal stops those emitters and drops the
 * entry at once, but an emitter rejoins the pool only when Returned hears that its puffs are gone.
 * Emitters and their lists are both recycled.
 */
#include "ui/effects/SmokeEffectController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/DataTable.h"
#include "core/DesignerData.h"
#include "core/Log.h"
#include "economy/Building.h"
#include "economy/Buildings.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "map/Map.h"

std::vector<SmokeEmitterData> SmokeEffectController::LoadData() {
    std::vector<SmokeEmitterData> data;
    try {
        // Records completed before an error are kept, as data lives outside the try block. A
        // position that isn't a pair is skipped.
        for (const auto& entry : DataTable::ReadListFile(DesignerData::File("effects.json").string(), "smoke")) {
            SmokeEmitterData record;
            record.buildingType = entry.value("buildingType", "");
            if (entry.contains("smokePositions"))
                for (const auto& p : entry["smokePositions"])
                    if (p.is_array() && p.size() == 2)
                        record.smokePositions.push_back({p[0].get<float>(), p[1].get<float>()});
            data.push_back(std::move(record));
        }
    } catch (const std::exception& e) {
        // Without positions every smoking building gets one emitter over its tile.
        Log::PrintError("(SmokeEffectController.LoadData) {0}", e.what());
    }
    return data;
}

void SmokeEffectController::OnCreate() {
    if (instance && instance != this) {
        Object().Destroy();
        return;
    }
    instance = this;
    if (compatibleBuildings.empty()) compatibleBuildings = LoadData();
    // emplace keeps the first record when a building type is listed twice.
    for (const SmokeEmitterData& data : compatibleBuildings) dataByBuilding.emplace(data.buildingType, data);
    for (int i = 0; i < 10; ++i) pool.push_back(&MakeEmitter());
    listPool.resize(10);
    Buildings::BuildingEvent.Add(this, [this](const BuildingEventArgs& args) {
        Building* building = args.TriggeringBuilding;
        if (!building || !building->Properties() || !building->Properties()->smokeEffect) return;
        if (args.IsRemoved)
            RemoveSmokeEffects(building);
        else
            CreateSmokeEffects(building);
    });
}

// Skips buildings that an event has already given smoke.
void SmokeEffectController::OnFirstFrame() {
    // The buildings of a loaded game.
    for (const auto& building : Buildings::All())
        if (building->Properties() && building->Properties()->smokeEffect && !EffectsOf(building.get()))
            CreateSmokeEffects(building.get());
}

void SmokeEffectController::OnDestroy() {
    Buildings::BuildingEvent.RemoveAll(this);
    if (instance == this) instance = nullptr;
}

// The pointer leads into the map and is valid only until the building's entry is removed.
const std::vector<SmokeEffect*>* SmokeEffectController::EffectsOf(const Building* building) const {
    auto found = activeSmokeEffects.find(building);
    return found == activeSmokeEffects.end() ? nullptr : &found->second;
}

SmokeEffect& SmokeEffectController::TakeEmitter() {
    if (pool.empty()) return MakeEmitter();
    // Emitters leave at the front and return at the back, so the one idle longest goes first.
    SmokeEffect* effect = pool.front();
    pool.pop_front();
    return *effect;
}

// The new emitter is left out of the pool; the caller either pools it or uses it at once.
SmokeEffect& SmokeEffectController::MakeEmitter() {
    engine::SceneObject& object = GetScene().CreateObject("Smoke", "", &Object());
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    SmokeEffect::Configure(particles);
    auto& effect = object.AddComponent<SmokeEffect>();
    effect.particles = &particles;
    object.SetActive(false);
    emitters.push_back(&effect);
    return effect;
}

void SmokeEffectController::CreateSmokeEffects(Building* building) {
    if (!building) return;
    if (activeSmokeEffects.contains(building)) {
        Log::Print("(SmokeEffectController.CreateSmokeEffect) Building already has smoke effects!");
        return;
    }
    const MapTile* tile = Map::GetMapTile(building->MapPosition());
    if (!tile) return;
    std::vector<SmokeEffect*> list;
    if (!listPool.empty()) {
        list = std::move(listPool.back());
        listPool.pop_back();
    }
    // Without positions for the type, a single zero offset puts one emitter on the tile itself.
    std::vector<Vec2> offsets{Vec2{}};
    if (auto found = dataByBuilding.find(building->Type());
        found != dataByBuilding.end() && !found->second.smokePositions.empty())
        offsets = found->second.smokePositions;
    const Vec3 at = Map::GetWorldPosition(*tile);
    for (const Vec2& offset : offsets) {
        SmokeEffect& effect = TakeEmitter();
        // A tile at (4, 2) with the offset (0.3, 0.5) gets its emitter at (4.3, 2.5); the depth is
        // the same for every tile.
        effect.Object().transform.position = {at.x + offset.x, at.y + offset.y, -3.0f};
        effect.StartEffect([this](SmokeEffect& e) { Returned(e); });
        list.push_back(&effect);
    }
    activeSmokeEffects.emplace(building, std::move(list));
}

void SmokeEffectController::RemoveSmokeEffects(Building* building) {
    auto found = activeSmokeEffects.find(building);
    if (found == activeSmokeEffects.end()) return;
    for (SmokeEffect* effect : found->second) effect->StopEffect();
    // Emptied before pooling, since CreateSmokeEffects appends to a pooled list without clearing
    // it.
    found->second.clear();
    listPool.push_back(std::move(found->second));
    activeSmokeEffects.erase(found);
}

void SmokeEffectController::Returned(SmokeEffect& effect) {
    if (effect.active) return;
    // The search keeps an emitter from being pooled twice, which could give it to two buildings.
    if (std::find(pool.begin(), pool.end(), &effect) == pool.end()) pool.push_back(&effect);
}
