/*
 * One handler stores the signal number in a flag, which stays set until Reset.
 */
#include "engine/QuitSignals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace engine {

namespace {
// This type can be written from a handler; a later signal overwrites an earlier one.
volatile std::sig_atomic_t received = 0;

extern "C" void Record(int signal) { received = signal; }
} // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = Record;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int QuitSignals::Received() { return received; }

void QuitSignals::Reset() { received = 0; }

} // namespace engine
