// libFuzzer target: arbitrary bytes as the game-data file, then the arithmetic the next resume does on the record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSession.h"
#include "engine/Clock.h"
#include "persistence/Game.h"
#include "persistence/IdleTime.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSession::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Game::ClearSession();
    IdleTime::ResetProcessState();
    Game::LoadGameDataBytes(std::string(reinterpret_cast<const char*>(data), size));
    if (!Game::Session) __builtin_trap(); // a session record is always left
    Game::Data& session = *Game::Session;
    session.LastResume = engine::Clock::UtcNow();
    const engine::TimeSpan idle = session.IdleTimeElapsed();
    session.TotalIdleTime = session.TotalIdleTime + idle;
    session.TotalGameTime = session.TotalGameTime + (session.LastResume - session.LastPause);
    IdleTime::UpdateIdleTime(idle);
    volatile double seconds = session.TimeSinceFirstPlay().TotalSeconds() + IdleTime::LastIdleTime().TotalSeconds();
    (void)seconds;
    return 0;
}
