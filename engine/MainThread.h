// A queue of calls to run on the main thread; any thread may post, the frame loop drains it every frame.
#pragma once
#include <functional>

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> call);
    // Runs the calls posted before this drain began, in order; calls posted meanwhile wait for the next frame.
    static void Drain();
    static std::size_t Pending();
    static void Clear();
};

} // namespace engine
