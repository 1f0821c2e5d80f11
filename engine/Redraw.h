// Render on change: a frame is drawn only when what it would show differs from the last drawn frame, or
// when something asked for one. A static view then costs almost nothing (phones: battery).
//
// How it decides (Application::RunFrame): every frame the scene is drawn into a FrameRecorder, which
// keeps the draw calls (texture, its revision, source, destination, tint, text) and a hash of them. Only
// when that hash differs from the last drawn frame's, or a redraw was requested, are the calls replayed
// into the real renderer and presented. So any visible change counts: a moved camera, a new tile, a texture
// updated by an animation, an interface element moved, recoloured or given a new text, the clock's text.
//
// For code that changes what is shown without going through the draw calls, or that wants the loop awake:
//   Redraw::Request()         draw the next frame whatever the recorder finds (window exposed or resized,
//                             a toolkit's layout pass that changed something, any doubt: when in doubt, draw)
//   Redraw::RequestIn(s)      something will change in s seconds (an animation's next step, a timer): the
//                             backend's idle wait ends by then. Animations step at their own, lower rate
//                             and call this for their next step; each step's texture change draws a frame.
// Input (touches, wheel, right drag) always draws its frame.
//
// Frame loop side: LastFrameDrew() tells the backend whether to wait for events (up to SecondsUntilWake())
// before the next frame, instead of spinning at 60 frames a second.
#pragma once

namespace engine {

class Redraw {
public:
    // The next frame is drawn.
    static void Request() { requested = true; }
    // The frame loop should run again within `seconds` (the earliest of all such requests wins).
    static void RequestIn(float seconds);

    // Frame loop side.
    // Whether a draw was requested since the last frame, and clears the request.
    static bool TakeRequest();
    // Seconds until the earliest RequestIn deadline, measured from the frame time; `idle` when none is
    // sooner.
    static float SecondsUntilWake(float idle);
    // Called by RunFrame with the frame's elapsed seconds: deadlines count down.
    static void Advance(float seconds);
    static bool LastFrameDrew() { return lastFrameDrew; }
    static void SetLastFrameDrew(bool drew) { lastFrameDrew = drew; }
    // Frames drawn and frames skipped since the last Reset (tests, measurements).
    static long FramesDrawn() { return framesDrawn; }
    static long FramesSkipped() { return framesSkipped; }
    static void CountFrame(bool drew) { ++(drew ? framesDrawn : framesSkipped); }
    static void Reset();

    // Idle wait of a backend when nothing is due: the loop still runs the game this often.
    static constexpr float IdleSeconds = 0.1f;

private:
    static inline bool requested = true;
    static inline bool lastFrameDrew = true;
    static inline float wakeIn = -1.0f; // negative: none
    static inline long framesDrawn = 0;
    static inline long framesSkipped = 0;
};

} // namespace engine
