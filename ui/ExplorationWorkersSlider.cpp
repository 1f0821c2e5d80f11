/*
 * Ties the slider to the exploration workers: a move commits the new step through the play rules,
 * then tells the listener. The maximum is recomputed from free plus committed workers.
 */
#include "ui/ExplorationWorkersSlider.h"

#include "economy/ResourcePool.h"
#include "progression/Exploration.h"
#include "rules/PlayRules.h"

std::int32_t ExplorationWorkersSlider::FreeWorkers() { return ResourcePool::Assets()["workers"].Count(); }

void ExplorationWorkersSlider::OnValueChange(float value) {
    IntSlider::OnValueChange(value);
    PlayRules::CommitWorkers(setValue);
    if (OnValueChangeHandler) OnValueChangeHandler();
}

void ExplorationWorkersSlider::RefreshUI() {
    // The maximum goes first so that the committed count lies within the range when it is set.
    SetMax(FreeWorkers() + Exploration::WorkersCommitted(), true);
    SetValue(Exploration::WorkersCommitted());
}

void ExplorationWorkersSlider::Update() { SetMax(FreeWorkers() + Exploration::WorkersCommitted(), true); }
