// SmokeEffectController: on the object tagged "Effects"; smoke over every building of a smoking type, from
// a pool of emitters. A removed building's emitters stop and rejoin the pool once their puffs have faded.
#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "ui/effects/SmokeEffect.h"

class Building;

class SmokeEffectController : public engine::Component {
public:
    std::vector<SmokeEmitterData> compatibleBuildings; // from data/effects.json when left empty

    static SmokeEffectController* Instance() { return instance; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void CreateSmokeEffects(Building* building);
    void RemoveSmokeEffects(Building* building);

    std::size_t PoolSize() const { return pool.size(); }
    std::size_t EmitterCount() const { return emitters.size(); }
    const std::vector<SmokeEffect*>* EffectsOf(const Building* building) const;

    // The smoke positions of data/effects.json.
    static std::vector<SmokeEmitterData> LoadData();

private:
    // An emitter from the front of the pool, or a new one when the pool is empty.
    SmokeEffect& TakeEmitter();
    SmokeEffect& MakeEmitter();
    void Returned(SmokeEffect& effect);

    static inline SmokeEffectController* instance = nullptr;
    std::map<std::string, SmokeEmitterData> dataByBuilding;
    std::map<const Building*, std::vector<SmokeEffect*>> activeSmokeEffects;
    std::vector<std::vector<SmokeEffect*>> listPool;
    std::deque<SmokeEffect*> pool;
    std::vector<SmokeEffect*> emitters; // every emitter made
};
