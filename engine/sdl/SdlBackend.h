// The SDL2 backend's entry points (no SDL types here, so the app need not include SDL).
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Renderer.h"

namespace engine::sdl {

struct WindowOptions {
    int width = 540; // logical pixels, portrait
    int height = 960;
    int maxFrames = 0; // 0: until the window is closed
    std::string title = "Skerry";
    std::filesystem::path captureFile; // saved from the last frame (with maxFrames); F12 saves one any time
};

// Sets SDL's preference path as the persistent folder (unless overridden) and names the backend.
void PreparePlatform();

// Opens the window and runs the frame loop until quit; returns the exit status.
int RunWindowed(const WindowOptions& options);

// A software renderer drawing into memory, with no window and no video driver (screenshots, golden images).
std::unique_ptr<Renderer> CreateOffscreenRenderer(int width, int height);

// The TrueType font used for text: $SKERRY_FONT or SetFontPath (the --font flag) if set, else DejaVu Sans.
std::filesystem::path FontPath();
// Its bold face: $SKERRY_BOLD_FONT, else the regular file's "-Bold" sibling (DejaVuSans-Bold.ttf).
std::filesystem::path BoldFontPath();
void SetFontPath(std::filesystem::path file);

} // namespace engine::sdl
