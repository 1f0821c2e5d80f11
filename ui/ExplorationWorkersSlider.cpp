#include "ui/ExplorationWorkersSlider.h"

#include "economy/ResourcePool.h"
#include "progression/Exploration.h"

std::int32_t ExplorationWorkersSlider::FreeWorkers() {
    return ResourcePool::Assets()["workers"].Count();
}

void ExplorationWorkersSlider::OnValueChange(float value) {
    IntSlider::OnValueChange(value);
    Exploration::SetWorkersCommitted(setValue);
    const std::int64_t diff =
        std::int64_t{maximum} - (std::int64_t{Exploration::WorkersCommitted()} + FreeWorkers());
    if (diff > 0) ResourcePool::AddAsset(Stock("workers", static_cast<double>(diff)));
    if (diff < 0) ResourcePool::SubtractAsset(Stock("workers", static_cast<double>(-diff)));
    if (OnValueChangeHandler) OnValueChangeHandler();
}

void ExplorationWorkersSlider::RefreshUI() {
    SetMax(FreeWorkers() + Exploration::WorkersCommitted(), true);
    SetValue(Exploration::WorkersCommitted());
}

void ExplorationWorkersSlider::Update() {
    SetMax(FreeWorkers() + Exploration::WorkersCommitted(), true);
}
