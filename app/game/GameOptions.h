// The skerry command line: what to run (window, headless, screenshot) and the launch options of the game.
#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/LaunchOptions.h"

struct GameOptions {
    enum class Mode { Window, Headless, Screenshot, BakeArt };
    Mode mode = Mode::Window;
    int frames = 0; // 0: the mode's default (window: until closed; headless: 600; screenshot: 120)
    std::filesystem::path screenshotFile;
    std::filesystem::path bakeFolder; // --bake-art DIR
    int width = 540;
    int height = 960;
    std::optional<std::filesystem::path> designerData; // --data DIR
    std::optional<std::filesystem::path> dataDir;      // --data-dir DIR
    std::optional<std::filesystem::path> font;         // --font FILE
    LaunchOptions launch;
    std::filesystem::path artSheetFile;         // --ui-art-sheet FILE
    bool uiGallery = false;                     // --ui-gallery: the interface gallery instead of the game
    std::optional<std::array<int, 4>> safeArea; // --safe-area L,T,R,B: insets in pixels
    std::filesystem::path uiDumpFile; // --ui-dump FILE (with --dev): the interface, rewritten whenever it changes
    bool window = false;              // --window: play in a window even with --screenshot (then saved from the window)
    bool help = false;

    // Throws std::invalid_argument with a message for the user on a bad command line.
    static GameOptions Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};
