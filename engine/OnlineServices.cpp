#include "engine/OnlineServices.h"

#include <vector>

#include "engine/MainThread.h"

namespace engine {

namespace {
ServicesState state = ServicesState::Uninitialized;
OnlineServices::Outcome outcome = OnlineServices::Outcome::Succeed;
// The local stand-in has nothing to wait for: it decides at once and the completion arrives through the
// main-thread queue on the next frame (the loading panel only shows when loading really takes time).
constexpr int DefaultDelayFrames = 0;
int delayFrames = DefaultDelayFrames;
int framesLeft = 0;
std::vector<std::function<void()>> waiting;
} // namespace

ServicesState OnlineServices::State() { return state; }

void OnlineServices::InitializeAsync(std::function<void()> completion) {
    // Callers that ask again while one initialisation runs wait for the same outcome.
    if (completion) waiting.push_back(std::move(completion));
    if (state == ServicesState::Initializing) return;
    if (state == ServicesState::Initialized) {
        auto calls = std::move(waiting);
        waiting.clear();
        for (auto& call : calls) MainThread::Post(std::move(call));
        return;
    }
    state = ServicesState::Initializing;
    framesLeft = delayFrames;
    if (framesLeft == 0) Decide();
}

void OnlineServices::OnFrame() {
    if (state != ServicesState::Initializing || outcome == Outcome::Never) return;
    if (--framesLeft > 0) return;
    Decide();
}

void OnlineServices::Decide() {
    if (outcome == Outcome::Never) return;
    state = outcome == Outcome::Succeed ? ServicesState::Initialized : ServicesState::Uninitialized;
    auto calls = std::move(waiting);
    waiting.clear();
    for (auto& call : calls) MainThread::Post(std::move(call));
}

void OnlineServices::Configure(Outcome next, int frames) {
    outcome = next;
    delayFrames = frames < 0 ? 0 : frames;
}

void OnlineServices::Reset() {
    state = ServicesState::Uninitialized;
    outcome = Outcome::Succeed;
    delayFrames = DefaultDelayFrames;
    framesLeft = 0;
    waiting.clear();
}

} // namespace engine
