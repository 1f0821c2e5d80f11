#include "core/GameInterface.h"

namespace {
GameInterface* installed = nullptr;
} // namespace

GameInterface& GameInterface::Current() {
    static GameInterface nothingShown;
    return installed ? *installed : nothingShown;
}

void GameInterface::Install(GameInterface* gameInterface) { installed = gameInterface; }

bool GameInterface::Installed() { return installed != nullptr; }
