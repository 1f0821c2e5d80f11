// The online-services initialiser: a local stand-in with the three states and an asynchronous completion.
#pragma once
#include <functional>

namespace engine {

enum class ServicesState { Uninitialized, Initializing, Initialized };

// InitializeAsync moves to Initializing; after the configured number of frames (none by default: at once)
// the outcome is decided and the completion is posted to the main-thread queue (engine::MainThread), which
// the frame loop drains. On success the state is Initialized, on failure it returns to Uninitialized. The
// completion always runs, once.
class OnlineServices {
public:
    enum class Outcome { Succeed, Fail, Never };

    static ServicesState State();
    static void InitializeAsync(std::function<void()> completion);

    // Frame loop side: counts the frames down.
    static void OnFrame();

    // For tests and the console.
    static void Configure(Outcome outcome, int frames);
    static void Reset(); // back to Uninitialized, default outcome (success at once)

private:
    static void Decide();
};

} // namespace engine
