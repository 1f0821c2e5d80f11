/*
 * Turns the argument list into a GameOptions value or throws std::invalid_argument with a message
 * for the user. Parse walks the list through a single Reader and looks each flag up in a table of
 * handlers; a handler takes its own values from the same Reader, which leaves it at the next flag.
 * Conditions that involve several flags are tested only after the whole list is read, so the order
 * of flags does not matter to them. Little is acted on here: the result is a plain record for the
 * caller to apply.
 */
#include "GameOptions.h"

#include <array>
#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>

namespace {
// A cursor over the argument list. It keeps a reference, not a copy, so the list must outlive the
// Reader and the strings it hands out.
class Reader {
public:
    explicit Reader(const std::vector<std::string>& arguments) : arguments(arguments) {}
    bool Done() const { return next >= arguments.size(); }
    // Does not check the bounds: call it only when Done() is false, as Value and the loop in Parse
    // do.
    const std::string& Take() { return arguments[next++]; }
    // Takes the next argument whatever it looks like, so "--font --dev" makes "--dev" the font.
    // That is also what lets negative numbers such as "-3.5" be values.
    const std::string& Value(const std::string& flag) {
        if (Done()) throw std::invalid_argument(flag + " needs a value");
        return Take();
    }

private:
    const std::vector<std::string>& arguments;
    std::size_t next = 0;
};

// Accepts a number only if it fills the whole text. "12px" stops at the p and is refused, as are
// an empty text, a leading space or plus sign, and a value out of range for T. With an unsigned T,
// "-1" is refused rather than wrapped.
template <class T>
T Number(const std::string& flag, const std::string& text) {
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        throw std::invalid_argument(flag + ": \"" + text + "\" is not a number");
    return value;
}

// Zero is refused as well, so a frames value of 0 in the options can only mean that --frames was
// not given.
int Positive(const std::string& flag, const std::string& text) {
    const int value = Number<int>(flag, text);
    if (value <= 0) throw std::invalid_argument(flag + " must be positive");
    return value;
}
} // namespace

// Flags are applied from left to right, so when one is repeated the last value stands. The same
// goes for --headless, --screenshot and --bake-art, which all set the mode.
GameOptions GameOptions::Parse(const std::vector<std::string>& arguments) {
    GameOptions options;
    // The player's game starts without the developer overlay.
    options.launch.developerOverlay = false;
    // Shared by reference with the handlers below, which advance it as they take their values.
    Reader in(arguments);
    // One entry per flag, so new flags are one line each.
    const std::map<std::string, std::function<void(const std::string&)>> flags = {
        {"--headless", [&](const std::string&) { options.mode = Mode::Headless; }},
        {"--screenshot",
         [&](const std::string& f) {
             options.mode = Mode::Screenshot;
             options.screenshotFile = in.Value(f);
         }},
        {"--bake-art",
         [&](const std::string& f) {
             options.mode = Mode::BakeArt;
             options.bakeFolder = in.Value(f);
             if (options.bakeFolder.empty()) throw std::invalid_argument(f + " needs a folder name");
         }},
        {"--frames", [&](const std::string& f) { options.frames = Positive(f, in.Value(f)); }},
        {"--size",
         [&](const std::string& f) {
             const std::string& size = in.Value(f);
             // For "540x960" x is 3, giving "540" and "960". A second x, as in "1x2x3", leaves
             // "2x3" for the height, which Number refuses.
             const auto x = size.find('x');
             if (x == std::string::npos) throw std::invalid_argument(f + " takes WIDTHxHEIGHT, e.g. 540x960");
             options.width = Positive(f, size.substr(0, x));
             options.height = Positive(f, size.substr(x + 1));
             if (options.width > 8192 || options.height > 8192) throw std::invalid_argument(f + " is too large");
         }},
        {"--data", [&](const std::string& f) { options.designerData = in.Value(f); }},
        {"--data-dir",
         [&](const std::string& f) {
             options.dataDir = in.Value(f);
             // An empty name would fall back to the player's own folder, and a new game there replaces its save.
             if (options.dataDir->empty()) throw std::invalid_argument(f + " needs a folder name");
         }},
        {"--font", [&](const std::string& f) { options.font = in.Value(f); }},
        {"--new-game", [&](const std::string&) { options.launch.newGame = true; }},
        {"--seed", [&](const std::string& f) { options.launch.seed = Number<std::uint32_t>(f, in.Value(f)); }},
        {"--reveal", [&](const std::string&) { options.launch.reveal = true; }},
        {"--camera",
         [&](const std::string& f) {
             options.launch.hasCamera = true;
             // One statement per value fixes the reading order as X, Y, ZOOM; as arguments of a
             // single call the order would be unspecified.
             options.launch.cameraPosition.x = Number<float>(f, in.Value(f));
             options.launch.cameraPosition.y = Number<float>(f, in.Value(f));
             options.launch.cameraZoom = Number<float>(f, in.Value(f));
             // The negated comparison also refuses NaN, which from_chars accepts as a float when
             // the text is "nan".
             if (!(options.launch.cameraZoom > 0.0f)) throw std::invalid_argument(f + ": the zoom must be positive");
         }},
        {"--menu", [&](const std::string& f) { options.launch.openMenu = in.Value(f); }},
        {"--window", [&](const std::string&) { options.window = true; }},
        {"--ui-gallery", [&](const std::string&) { options.uiGallery = true; }},
        {"--ui-art-sheet", [&](const std::string& f) { options.artSheetFile = in.Value(f); }},
        {"--safe-area",
         [&](const std::string& f) {
             // Insets from the left, top, right and bottom edges, in pixels.
             const std::string& text = in.Value(f);
             std::array<int, 4> insets{};
             std::size_t start = 0;
             for (int i = 0; i < 4; ++i) {
                 const std::size_t comma = text.find(',', start);
                 // A comma must follow each of the first three numbers and must not follow the
                 // fourth. "0,80,0" fails at i = 2, where none is found, and "0,80,0,40,5" fails
                 // at i = 3, where one is.
                 if ((comma == std::string::npos) != (i == 3))
                     throw std::invalid_argument(f + " takes LEFT,TOP,RIGHT,BOTTOM, e.g. 0,80,0,40");
                 // For "0,80,0,40" start takes the values 0, 2, 5 and 7, giving "0", "80", "0" and
                 // "40"; the last piece runs to the end of the text.
                 insets[static_cast<std::size_t>(i)] =
                     Number<int>(f, text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
                 if (insets[static_cast<std::size_t>(i)] < 0)
                     throw std::invalid_argument(f + " insets must not be negative");
                 // After the fourth number comma is npos and this wraps to 0, but the loop ends
                 // there and start is not used again.
                 start = comma + 1;
             }
             // Whether the insets fit the screen is tested after the loop, since a later --size
             // can still change it.
             options.safeArea = insets;
         }},
        {"--ui-dump",
         [&](const std::string& f) {
             options.uiDumpFile = in.Value(f);
             if (options.uiDumpFile.empty()) throw std::invalid_argument(f + " needs a file name");
         }},
        {"--dev", [&](const std::string&) { options.launch.developerOverlay = true; }},
        {"--still", [&](const std::string&) { options.launch.still = true; }},
        {"--help", [&](const std::string&) { options.help = true; }},
        {"-h", [&](const std::string&) { options.help = true; }},
    };
    while (!in.Done()) {
        // Each handler has consumed its values by now, so this argument must be a flag. Names
        // match exactly: "--size=540x960" is an unknown option.
        const std::string flag = in.Take();
        const auto found = flags.find(flag);
        if (found == flags.end()) throw std::invalid_argument("unknown option " + flag);
        found->second(flag);
    }
    // Applied last so that --window wins wherever it stands on the command line. The screenshot
    // file stays set, and the window uses it as its capture file.
    if (options.window) options.mode = Mode::Window;
    // A development tool: the player's game never writes it.
    if (!options.uiDumpFile.empty() && !options.launch.developerOverlay)
        throw std::invalid_argument("--ui-dump is a development option: add --dev");
    if (options.safeArea) {
        // The order is left, top, right, bottom, so 0 and 2 narrow the width while 1 and 3 reduce
        // the height. At width 540, insets of 270 and 270 are refused, and 270 and 269 pass.
        const auto& s = *options.safeArea;
        if (s[0] + s[2] >= options.width || s[1] + s[3] >= options.height)
            throw std::invalid_argument("--safe-area leaves no screen");
    }
    return options;
}

// The default frame counts quoted here, 600 and 120, are separate literals in the RunHeadless
// calls of app/game/main.cpp, and the default size comes from the initialisers in GameOptions.h. A
// change to one needs the same change here.
std::string GameOptions::Usage() {
    return "usage: skerry [options]\n"
           "  (no options)              play in a window\n"
           "  --headless --frames N     run N frames without a window (default 600) and print the log\n"
           "  --screenshot FILE         render without a window and save a PNG of the last frame\n"
           "      [--frames N]          frames to run first (default 120)\n"
           "      [--size WxH]          picture size (default 540x960)\n"
           "  --frames N                (window) close after N frames\n"
           "  --bake-art DIR            draw every map picture into DIR/art-<version>.pack and stop\n"
           "  --window                  play in a window even with --screenshot, which then saves the\n"
           "                            window's last frame (F12 in the window saves one any time)\n"
           "  --data DIR                designer data folder (default: the source tree's data/)\n"
           "  --data-dir DIR            folder for saves, settings and logs (also $SKERRY_DATA_DIR)\n"
           "  --font FILE               TrueType font for text (also $SKERRY_FONT)\n"
           "  --new-game                start as a first-time player (a new world)\n"
           "  --seed S                  the new world's seed\n"
           "  --reveal                  explore every tile once the world is made\n"
           "  --camera X Y ZOOM         where the camera starts (world position, orthographic size)\n"
           "  --menu KEY                open a menu from the start (ExplorationMenu, ResearchMenu,\n"
           "                            InventoryMenu, ObjectivesMenu, ShopMenu)\n"
           "  --ui-gallery              the interface gallery instead of the game (with --screenshot or in a window)\n"
           "  --ui-art-sheet FILE       write every interface picture on one contact sheet (PNG) and stop\n"
           "  --safe-area L,T,R,B       pixels at the screen's edges covered by notches and bars\n"
           "  --dev                     show the developer overlay (log lines, frame rate); F3 toggles it\n"
           "  --ui-dump FILE            (with --dev) write the widgets with their screen rectangles, the map\n"
           "                            cells' screen points and the selection to FILE whenever they change\n"
           "  --still                   the map's art does not move (sea, clouds)\n";
}
