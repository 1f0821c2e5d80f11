// ResourceHarvestAnimationController: on the object tagged "ResourceHarvestAnimators"; a pop-up from its pool
// for every manual harvest, each running on its own.
#pragma once
#include <vector>

#include "core/GridPos.h"
#include "economy/Stock.h"
#include "engine/Component.h"
#include "ui/effects/ResourceHarvestAnimator.h"

class ResourceHarvestAnimationController : public engine::Component {
public:
    static ResourceHarvestAnimationController* Instance() { return instance; }

    void OnCreate() override;
    void OnDestroy() override;

    void AnimateHarvest(GridPos position, const Stock& reward);
    std::size_t PoolSize() const { return pool.size(); }
    std::size_t Made() const { return made.size(); }
    const std::vector<ResourceHarvestAnimator*>& All() const { return made; }

private:
    // A pop-up from the pool, or a new one when all are running.
    ResourceHarvestAnimator& Take();
    ResourceHarvestAnimator& Make();
    static inline ResourceHarvestAnimationController* instance = nullptr;
    std::vector<ResourceHarvestAnimator*> pool;
    std::vector<ResourceHarvestAnimator*> made;
};
