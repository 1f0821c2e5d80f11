// What the command line asked of this run of the game, for the components that act on it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/Vec.h"

struct LaunchOptions {
    bool newGame = false;              // --new-game: start as a first-time player
    std::optional<std::uint32_t> seed; // --seed S: the new world's seed instead of a drawn one
    bool reveal = false;               // --reveal: every tile explored once the world is made
    bool hasCamera = false;            // --camera X Y ZOOM: where the camera starts
    Vec2 cameraPosition{};
    float cameraZoom = 0.0f; // orthographic size
    std::string openMenu;    // --menu KEY: the menu open from the start (screenshots)
    // The developer overlay (log lines, frame rate) from the start: the console and the tests keep it; the game
    // shows it with --dev (F3 toggles it in the window).
    bool developerOverlay = true;
    bool still = false; // --still: the map's art does not move

    // The options of this process (set by main before the first scene).
    static LaunchOptions& Current() {
        static LaunchOptions options;
        return options;
    }
};
