// The game's log is the engine's (engine/Log.h), so the engine can log without depending on the game.
#pragma once
#include "engine/Log.h"
