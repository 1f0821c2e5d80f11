// A ticker raises its event once per tick; the session ticks its tickers once per frame.
#pragma once
#include <cstdint>

#include "core/Event.h"

namespace Corvex {

class Ticker;

struct TickEventArgs {
    // The ticker's counter after the increment.
    std::int32_t Tick = 0;
};

class Ticker {
public:
    using TickEventHandler = Event<Ticker*, const TickEventArgs&>;

    Ticker() = default;
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

    // Counts the tick, then raises TickEvent to the subscribers as they stood when the tick began. With
    // nobody listening no event record is made.
    void Tick();
    std::int32_t TickCounter() const { return tick; }
    // Drops every subscriber; the counter keeps its value.
    void Clear() { TickEvent.Clear(); }

    // Subscribers are identified by owner and slot (see Event): adding under an identity that is already
    // subscribed replaces that handler, so nobody is called twice per tick.
    TickEventHandler TickEvent;

private:
    std::int32_t tick = 0;
};

} // namespace Corvex
