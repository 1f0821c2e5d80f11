// TimeElapsed: storing the pause time in two settings keys and measuring the time since it.
#include "persistence/TimeElapsed.h"

#include <cstdint>

#include "core/Log.h"
#include "engine/Clock.h"
#include "engine/Settings.h"

void TimeElapsed::StorePause(engine::DateTime localNow) {
    const auto binary = static_cast<std::uint64_t>(localNow.ToBinary());
    // The settings store holds plain integers, so the value is split by bits: 0x0000000100000005
    // would be kept as 5 in the first key and 1 in the second.
    engine::Settings::SetInt("DateTimeA", static_cast<std::int32_t>(static_cast<std::uint32_t>(binary & 0xFFFF'FFFFu)));
    engine::Settings::SetInt("DateTimeB", static_cast<std::int32_t>(static_cast<std::uint32_t>(binary >> 32)));
}

bool TimeElapsed::TryReadPause(engine::DateTime& pause) {
    const int low = engine::Settings::GetInt("DateTimeA", 0);
    if (low == 0) return false;
    const auto high = static_cast<std::uint32_t>(engine::Settings::GetInt("DateTimeB", 0));
    // The cast through uint32_t stops a negative low half from sign-extending over the high half:
    // -1 contributes 0xFFFFFFFF, not 64 set bits.
    const std::uint64_t binary = (static_cast<std::uint64_t>(high) << 32) | static_cast<std::uint32_t>(low);
    pause = engine::DateTime::FromBinary(static_cast<std::int64_t>(binary));
    // The output has been overwritten even when this is false, so a caller may use it only on
    // true.
    return pause.ticks <= engine::DateTime::MaxTicks;
}

void TimeElapsed::OnCreate() {
    engine::DateTime pause;
    if (!TryReadPause(pause)) return;
    Log::Print("(TimeElapsed.Start) Last pause: {0}", pause.ToIsoString());
    TimeSpan = engine::Clock::LocalNow() - pause;
}

void TimeElapsed::OnPause() {
    StorePause(engine::Clock::LocalNow());
    engine::Settings::Save();
}
