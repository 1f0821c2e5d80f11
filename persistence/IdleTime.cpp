// IdleTime: crediting absences from the idle budget and raising it.
#include "persistence/IdleTime.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "persistence/Serializer.h"

using Corvex::Serialization::Serializer;

// Keeps one process-wide idle budget in static members. An absence or a raise changes the budget
// and then recomputes the next raise, while the credited part of the absence is kept for the
// welcome message. Load and ClearAll change only the budget, so the next raise follows it once
// CalculateNextUpgrade runs again, as OnCreate does.
IdleTime* IdleTime::Instance() {
    if (instance) return instance;
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* object = scene->FindWithTag("GameScripts"))
            instance = object->GetComponent<IdleTime>();
    return instance;
}

void IdleTime::OnCreate() {
    if (!instance) instance = this;
    CalculateNextUpgrade();
}

void IdleTime::OnDestroy() {
    // Destroying a component that is not the registered one must leave the registration alone.
    if (instance == this) instance = nullptr;
}

void IdleTime::UpdateIdleTime(engine::TimeSpan elapsedTime) {
    if (elapsedTime.ticks < 0) {
        lastIdleTime = engine::TimeSpan{};
    } else if (elapsedTime.TotalSeconds() > availableIdleTime.TotalSeconds()) {
        // With a 4 h budget, a 5 h absence credits 4 h and leaves 2 h.
        lastIdleTime = availableIdleTime;
        availableIdleTime = MinTimeLevel;
    } else {
        availableIdleTime = availableIdleTime - elapsedTime;
        // Taking 3 h from a 4 h budget leaves 1 h, which is lifted to 2 h; the full 3 h still
        // counts as credited.
        if (availableIdleTime.TotalSeconds() < MinTimeLevel.TotalSeconds()) availableIdleTime = MinTimeLevel;
        lastIdleTime = elapsedTime;
    }
    CalculateNextUpgrade();
}

void IdleTime::IncreaseLevel() {
    availableIdleTime = nextUpgrade;
    CalculateNextUpgrade();
}

void IdleTime::CalculateNextUpgrade() {
    if (availableIdleTime < MaxTimeLevelThreshold) {
        // 3 h 40 min gives floor(5.67), so 5 h. Starting from 2 h the raises go to 4 h, then 8 h.
        const double hours = std::floor(availableIdleTime.TotalHours() + 2.0);
        nextUpgrade = engine::TimeSpan::FromTicks(static_cast<std::int64_t>(hours) * engine::TimeSpan::TicksPerHour);
    } else {
        nextUpgrade = MaxTimeLevel;
    }
}

void IdleTime::ClearAll() { availableIdleTime = MinTimeLevel; }

void IdleTime::ResetProcessState() {
    availableIdleTime = MinTimeLevel;
    nextUpgrade = engine::TimeSpan{};
    lastIdleTime = engine::TimeSpan{};
    instance = nullptr;
}

void IdleTime::Save(std::ostream& stream) { Serializer::Serialize(stream, availableIdleTime); }

// The game never makes a budget outside 2 h to 8 h; a damaged record is held to that range rather than
// crediting an absence of years (or a negative one).
void IdleTime::Load(std::istream& stream) {
    const engine::TimeSpan budget = Serializer::DeserializeToTimeSpan(stream);
    availableIdleTime = std::clamp(budget, MinTimeLevel, MaxTimeLevel);
}
