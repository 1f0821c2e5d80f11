/*
 * Runs the application frame by frame at a fixed time step, with no window and no waiting. Each
 * step feeds the script's events for that frame to the touch tracker, runs the application on the
 * resulting touches, then moves the sound on by the same time.
 */
#include "engine/headless/HeadlessLoop.h"

#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/NullRenderer.h"

namespace engine::headless {

HeadlessLoop::HeadlessLoop(float frameSeconds, Renderer* renderer) : frameSeconds(frameSeconds), renderer(renderer) {
    const Vec2 size = renderer ? renderer->OutputSize() : NullRenderer().OutputSize();
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Application::SetRenderer(this->renderer);
}

// Entries for the same frame keep the order they were added in, so a Down followed by an Up is
// applied that way round. An entry for a frame already run is not applied.
void HeadlessLoop::Script(ScriptedTouch touch) { script.emplace(touch.frame, touch); }

void HeadlessLoop::Script(const std::vector<ScriptedTouch>& touches) {
    for (const auto& t : touches) Script(t);
}

bool HeadlessLoop::Step() {
    if (Application::QuitRequested()) return false;
    // Counted before the lookup, because script frames start at 1.
    ++framesRun;
    const auto [first, last] = script.equal_range(framesRun);
    for (auto it = first; it != last; ++it) {
        const ScriptedTouch& t = it->second;
        switch (t.kind) {
        case ScriptedTouch::Kind::Down: tracker.Down(t.finger, t.position); break;
        case ScriptedTouch::Kind::Move: tracker.Move(t.finger, t.position); break;
        case ScriptedTouch::Kind::Up: tracker.Up(t.finger, t.position); break;
        case ScriptedTouch::Kind::Cancel: tracker.Cancel(t.finger); break;
        }
    }
    InputFrame input;
    input.touches = tracker.TakeFrame();
    // Set again for each frame, so this loop draws to its own renderer even if another was set
    // since the last step.
    Application::SetRenderer(renderer);
    Application::RunFrame(frameSeconds, std::move(input));
    HeadlessAudio::Advance(frameSeconds);
    return !Application::QuitRequested();
}

int HeadlessLoop::Run(int frames) {
    int run = 0;
    while (run < frames && Step()) ++run;
    if (run < frames && Application::QuitRequested()) ++run; // the frame that asked to quit did run
    return run;
}

} // namespace engine::headless
