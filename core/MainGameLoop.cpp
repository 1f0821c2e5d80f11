/*
 * Advances the simulation by one frame's time per update, and passes entering and leaving the
 * state on to the resource menu if there is one. UpdateState takes input first, then moves
 * resources on, then raises the loop event, so listeners run after the resources have advanced but
 * before exploration and the free chest's cooldown.
 */
#include "core/MainGameLoop.h"

#include "core/Log.h"
#include "economy/ResourcePool.h"
#include "engine/Time.h"
#include "input/PlayerInput.h"
#include "progression/Exploration.h"
#include "progression/FreeChest.h"
#include "ui/menu_ResourceControllerNEW.h"

MainGameLoop* MainGameLoop::Instance() {
    static MainGameLoop instance;
    return &instance;
}

void MainGameLoop::In(Corvex::StateMachine::IStateMachine* stateMachine) {
    machine = stateMachine;
    active = true;
    Log::DoDevLog = true;
    if (auto* menu = menu_ResourceControllerNEW::Instance()) menu->In();
}

void MainGameLoop::Out() {
    machine = nullptr;
    active = false;
    if (auto* menu = menu_ResourceControllerNEW::Instance()) menu->Out();
}

void MainGameLoop::UpdateState() {
    const float dt = engine::Time::DeltaTime();
    PlayerInput::UpdateInput();
    ResourcePool::ProgressTime(dt);
    // The record is made only when somebody listens.
    if (MainGameLoopEvent.HasHandlers()) MainGameLoopEvent.Raise(GameLoopEventArgs());
    Exploration::Update(dt);
    FreeChest::UpdateCooldown(dt);
}
