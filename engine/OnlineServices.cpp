#include "engine/OnlineServices.h"

#include <vector>

#include "engine/MainThread.h"

namespace engine {

namespace {
ServicesState state = ServicesState::Uninitialized;
OnlineServices::Outcome outcome = OnlineServices::Outcome::Succeed;
// About a third of a second at 60 fps: long enough for the loading panel to be seen.
constexpr int DefaultDelayFrames = 20;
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
}

void OnlineServices::OnFrame() {
    if (state != ServicesState::Initializing || outcome == Outcome::Never) return;
    if (--framesLeft > 0) return;
    state = outcome == Outcome::Succeed ? ServicesState::Initialized : ServicesState::Uninitialized;
    auto calls = std::move(waiting);
    waiting.clear();
    for (auto& call : calls) MainThread::Post(std::move(call));
}

void OnlineServices::Configure(Outcome next, int frames) {
    outcome = next;
    delayFrames = frames < 1 ? 1 : frames;
}

void OnlineServices::Reset() {
    state = ServicesState::Uninitialized;
    outcome = Outcome::Succeed;
    delayFrames = DefaultDelayFrames;
    framesLeft = 0;
    waiting.clear();
}

} // namespace engine
