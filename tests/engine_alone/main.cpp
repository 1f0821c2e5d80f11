// The engine and its headless backend link and run without the game: nothing below the game needs it.
#include <cstdio>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/headless/HeadlessLoop.h"

int main() {
    Log::DoDevLog = false;
    engine::headless::HeadlessLoop loop(1.0f / 60.0f);
    const int frames = loop.Run(3);
    Log::Print("(EngineAlone.Main) {0} frames, settings key check {1}", frames, engine::Settings::IsValidKey("Seed"));
    return frames == 3 ? 0 : 1;
}
