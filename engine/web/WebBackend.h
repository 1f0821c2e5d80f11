// The browser backend's entry points: a canvas filling the page at the device pixel ratio, WebGL, touch
// and mouse, the page's lifecycle, and persistent storage in the browser (see web-backend.js).
#pragma once
#include <filesystem>
#include <functional>

namespace engine::web {

// The folder the page keeps in the browser's persistent storage (mounted before main runs).
inline const char* const PersistentFolder = "/persistent";

// Names the backend and makes the persistent folder the platform's.
void PreparePlatform();

struct PageOptions {
    const char* canvas = "#canvas";
    std::filesystem::path glyphAtlas;     // baked font (engine::GlyphAtlas)
    std::filesystem::path boldGlyphAtlas; // its bold face
    // Called once, after the first frame has been drawn.
    std::function<void()> firstFrame;
};

// Creates the WebGL context and starts the frame loop on the browser's animation frames; returns at once
// (the loop goes on after main returns). False when the browser has no WebGL.
bool Start(const PageOptions& options);

// Asks the browser to write the persistent folder to its storage now (also done by itself once a second
// when files changed, and on every pause).
void PersistNow();

} // namespace engine::web
