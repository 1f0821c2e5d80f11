// Turns raw pointer events (down, move, up, cancel) into the per-frame touch list with phases and deltas.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/Input.h"

namespace engine {

// Each pointer source (an SDL finger, the mouse, a scripted finger) gets the smallest free finger id while down.
// A pointer that goes down and up within one frame is reported Began in that frame and Ended in the next,
// so no press is lost.
class TouchTracker {
public:
    void Down(std::int64_t source, Vec2 position);
    void Move(std::int64_t source, Vec2 position);
    void Up(std::int64_t source, Vec2 position);
    void Cancel(std::int64_t source);
    void CancelAll();

    // The touches of the frame that ends now; call once per frame.
    std::vector<Touch> TakeFrame();
    bool AnyDown() const { return !pointers.empty(); }

private:
    struct Pointer {
        int fingerId = 0;
        Vec2 position{};
        Vec2 reported{}; // position at the last frame
        bool began = false;
        bool moved = false;
        bool ended = false;
        bool canceled = false;
    };
    int FreeFingerId() const;
    std::map<std::int64_t, Pointer> pointers;
    std::vector<Pointer> finished; // ended in an earlier frame than the one they began in
};

} // namespace engine
