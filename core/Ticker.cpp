// A ticker raises its event once per tick; the session ticks its tickers once per frame.
#include "core/Ticker.h"

namespace Corvex {

void Ticker::Tick() {
    // Wraps around like the 32-bit counter it is, instead of overflowing after a year of frames.
    tick = static_cast<std::int32_t>(static_cast<std::uint32_t>(tick) + 1u);
    if (!TickEvent.HasHandlers()) return;
    TickEvent.Raise(this, TickEventArgs{tick});
}

} // namespace Corvex
