/*
 * Keeps the pointer to the installed interface, which it does not own, and falls back on a
 * do-nothing one.
 */
#include "core/GameInterface.h"

#include "engine/Camera.h"

namespace {
GameInterface* installed = nullptr;
} // namespace

GameInterface& GameInterface::Current() {
    // The base class's default methods are the silent behaviour.
    static GameInterface nothingShown;
    return installed ? *installed : nothingShown;
}

void GameInterface::Install(GameInterface* gameInterface) { installed = gameInterface; }

bool GameInterface::Installed() { return installed != nullptr; }

engine::Camera* GameInterface::MapCamera() { return engine::Camera::Main(); }
