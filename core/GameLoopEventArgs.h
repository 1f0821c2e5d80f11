// The main loop event's record: the UTC time it was made.
#pragma once
#include "engine/Clock.h"

class GameLoopEventArgs {
public:
    GameLoopEventArgs() : time(engine::Clock::UtcNow()) {}
    engine::DateTime EventTime() const { return time; }

private:
    engine::DateTime time;
};
