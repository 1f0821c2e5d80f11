/*
 * Raw pointer events change the entry of their source in the pointers map, and TakeFrame turns
 * those entries into one touch per finger. An end is only flagged by Up or Cancel, and the entry
 * leaves the map when TakeFrame has read it. The finished list carries a press that began and
 * ended between two calls over to the next one.
 */
#include "engine/TouchTracker.h"

namespace engine {

// Tries 0, 1, 2 and so on, so with ids 0 and 2 taken it gives 1. Ids in finished count as taken,
// because their end is still to be reported and a new press must not share it.
int TouchTracker::FreeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const auto& [source, p] : pointers) used = used || p.fingerId == id;
        for (const auto& p : finished) used = used || p.fingerId == id;
        if (!used) return id;
    }
}

void TouchTracker::Down(std::int64_t source, Vec2 position) {
    if (pointers.contains(source)) return; // a second down without an up: keep the first
    Pointer p;
    p.fingerId = FreeFingerId();
    p.position = position;
    p.reported = position;
    p.began = true;
    pointers[source] = p;
}

void TouchTracker::Move(std::int64_t source, Vec2 position) {
    auto found = pointers.find(source);
    if (found == pointers.end() || found->second.ended) return;
    found->second.position = position;
    found->second.moved = true;
}

void TouchTracker::Up(std::int64_t source, Vec2 position) {
    auto found = pointers.find(source);
    if (found == pointers.end() || found->second.ended) return;
    found->second.position = position;
    found->second.ended = true;
}

void TouchTracker::Cancel(std::int64_t source) {
    auto found = pointers.find(source);
    if (found == pointers.end()) return;
    found->second.ended = true;
    found->second.canceled = true;
}

void TouchTracker::CancelAll() {
    for (auto& [source, p] : pointers) {
        p.ended = true;
        p.canceled = true;
    }
}

std::vector<Touch> TouchTracker::TakeFrame() {
    std::vector<Touch> frame;
    // Goes first and empties the list, since the loop below fills it for the next call.
    for (const Pointer& p : finished)
        frame.push_back(Touch{p.fingerId, p.canceled ? TouchPhase::Canceled : TouchPhase::Ended, p.position,
                              p.position - p.reported});
    finished.clear();

    for (auto it = pointers.begin(); it != pointers.end();) {
        Pointer& p = it->second;
        if (p.began) {
            frame.push_back(Touch{p.fingerId, TouchPhase::Began, p.position, {}});
            p.began = false;
            p.moved = false;
            // A move before the first report is folded into Began: down at x 10 and moved to 14
            // reports 14 with no delta, and later deltas start from 14.
            p.reported = p.position;
            if (p.ended) {
                finished.push_back(p); // its end is reported next frame
                it = pointers.erase(it);
                continue;
            }
        } else if (p.ended) {
            frame.push_back(Touch{p.fingerId, p.canceled ? TouchPhase::Canceled : TouchPhase::Ended, p.position,
                                  p.position - p.reported});
            it = pointers.erase(it);
            continue;
        } else {
            const bool moved = p.moved && !(p.position == p.reported);
            frame.push_back(Touch{p.fingerId, moved ? TouchPhase::Moved : TouchPhase::Stationary, p.position,
                                  p.position - p.reported});
            p.moved = false;
            p.reported = p.position;
        }
        ++it;
    }
    return frame;
}

} // namespace engine
