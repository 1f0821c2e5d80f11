// SIGINT, SIGTERM and SIGHUP (Ctrl+C, a desktop logout, a closed terminal) as a request to quit, which the
// frame loop answers as it answers closing the window: a pause (which saves), then the exit.
#pragma once

namespace engine {

class QuitSignals {
public:
    // The handler only records the signal (nothing else is safe inside one); the loops look at it. System
    // calls the signal interrupts are not restarted, so a blocking read returns and its loop can end.
    static void Install();
    // The signal received, 0 while none.
    static int Received();
    // Forgets a received signal (tests).
    static void Reset();
};

} // namespace engine
