// The console's hold on the real game: the process set-up (data folder, fixed clock, seeded random source),
// starting and ending the app on the headless backend, running frames, time away, and the game's log lines.
#pragma once
#include "core/Vec.h"
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/headless/HeadlessLoop.h"

class ConsoleSession {
public:
    static constexpr float DefaultFrameSeconds = 1.0f / 60.0f;
    // Where the fixed clock starts (a Monday morning, UTC) and the general random source's seed, so that a
    // script always gives the same output.
    static engine::DateTime StartTime() { return engine::DateTime::FromCivil(2026, 1, 5, 9, 0, 0); }
    static constexpr std::uint32_t RandomSeed = 20260105;

    // Once per process: the save folder (a fresh temporary one unless given), the clock, the random source,
    // the scenes and the log sink. The temporary folder is removed at Finish.
    static void Prepare(const std::optional<std::filesystem::path>& dataDir);
    static void Finish();
    static const std::filesystem::path& DataFolder();

    // A first-time player's new world with this seed, run up to its first frame. A running game is closed
    // first and its save files and settings are deleted, as a new game does.
    static void NewGame(std::uint32_t seed);
    // In a fresh process: when the data folder holds a saved game, sets the clock to its last save and the
    // game time played to its totals, starts the app as a returning player and returns the seconds played
    // since the last resume before that save (how far into its visit the game was); none otherwise.
    static std::optional<double> ContinueSaved();
    // Closes the app (pause, save, unload) and clears every process-wide class, then starts the app again
    // as a returning player from the same folder, up to its first frame.
    static void Restart();
    // Closes the app as a player would (pause and save), leaving nothing running.
    static void Close();
    static bool Running() { return running; }

    // Frames of the main loop; the fixed clock moves on by each frame's time (rounded to clock ticks).
    static void Frames(int count, float frameSeconds = DefaultFrameSeconds);
    // Pause, the clock moved on, resume: the offline-progress path of a player who leaves and comes back.
    static void Away(double seconds);
    // Game time played: the sum of the frames' elapsed seconds and of the credited idle advances.
    static double GameSeconds() { return gameSeconds; }

    // Lines of the game's log go to the current output while shown, prefixed "log: " (errors "log error: ").
    static void ShowLog(bool show) { logShown = show; }
    static bool LogShown() { return logShown; }
    static void SetOutput(std::ostream* out) { output = out; }

    // Throws a readable error unless the app runs and has reached its first frame.
    static void RequireGame();

    // The screen the interface is laid out on (--size; 540 x 960 by default) and its safe area, as insets in
    // pixels from the left, top, right and bottom edges (--safe-area).
    static void SetScreen(int width, int height);
    static void SetSafeAreaInsets(float left, float top, float right, float bottom);
    // Draws the current frame through the software renderer and writes it as a PNG; false when this build has
    // no renderer or the file cannot be written.
    static bool Shot(const std::filesystem::path& file);
    // Presses the widget as a finger would, running frames until it can be pressed (a panel still growing
    // in); throws why it could not be pressed after `maxFrames`.
    static void PressWhenReady(const std::string& path, int maxFrames = 120);
    // A finger down on a screen point (pixels, y up) and up again on the next frame, through the same input
    // as a real touch (the map takes it when no widget is there).
    static void TapScreen(Vec2 screen);
    // A finger put down on `from`, moved to `to` in even steps over `steps` frames, rested there for a few
    // frames (so nothing is flung) and lifted.
    static void DragScreen(Vec2 from, Vec2 to, int steps = 8);

private:
    static void StartApp();
    static void EndApp();
    static void ClearProcess();
    static void Step(float frameSeconds);

    static inline bool running = false;
    static inline bool logShown = false;
    static inline bool ownsFolder = false;
    static inline std::ostream* output = nullptr;
    static inline double gameSeconds = 0.0;
    static inline int screenWidth = 540;
    static inline int screenHeight = 960;
    static inline bool hasInsets = false;
    static inline float insets[4] = {0, 0, 0, 0};
    static void ApplyScreen();
    static void RunTouches(const std::vector<engine::headless::ScriptedTouch>& touches, int frames);
};
