// skerry-bake: draws everything a build without cairo or a font library needs (the browser build) and
// writes it into a folder: art.pack (an art cache pack with every picture of the map under every name the
// game asks for) and glyphs.atlas (the interface font with its metrics).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/ArtAtlas.h"
#include "assets/ArtCache.h"
#include "assets/ArtCatalog.h"
#include "assets/ArtFrames.h"
#include "assets/BuildingArt.h"
#include "assets/PixelArt.h"
#include "assets/ResearchIconArt.h"
#include "assets/StampArt.h"
#include "assets/UiArt.h"
#include "assets/bundled/BundledArt.h"
#include "core/DesignerData.h"
#include "engine/GlyphAtlas.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/sdl/GlyphBaker.h"
#include "engine/sdl/SdlBackend.h"
#include "progression/ResearchesData.h"

namespace {

// Both the regular and the bold atlas are baked at this size.
constexpr int FontPixelSize = 64;
constexpr int ResearchIconSize = 128; // as the tech tree shows them
constexpr int StampSize = 256;

// What main reads from the command line for Bake. An empty output means no folder was given, which
// main rejects before baking; textFolders may stay empty.
struct Options {
    std::filesystem::path output;
    std::vector<std::filesystem::path> textFolders;
};

const char* const Usage = "usage: skerry-bake OUTPUT_FOLDER [--data DIR] [--font FILE] [--text-from DIR]...\n"
                          "  --text-from DIR  bake the font's glyphs for every character in the files of DIR too\n";

// Terrain tiles and their blends: every view of the map starts with them.
bool ShownAtStart(const std::string& name) { return name.rfind("terrain/", 0) == 0 || name.rfind("blend/", 0) == 0; }

// The result starts from a fixed base set and grows by what the folders hold. With no folders the
// base set alone is returned, and a character found many times is kept once.
std::set<std::uint32_t> CodePoints(const std::vector<std::filesystem::path>& folders) {
    std::set<std::uint32_t> points;
    for (std::uint32_t c = 0x20; c < 0x7F; ++c) points.insert(c);
    for (std::uint32_t c = 0xA0; c <= 0xFF; ++c) points.insert(c);
    for (std::uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x2190u, 0x2191u,
                            0x2192u, 0x2193u, 0x2212u, 0x00D7u, 0xFFFDu})
        points.insert(c);
    for (const auto& folder : folders) {
        // With the error code, a folder that cannot be opened yields an empty range and adds
        // nothing instead of throwing.
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The loop has no step of its own: NextCodePoint has to move the position past the
            // character it returns.
            for (std::size_t at = 0; at < text.size();) {
                const std::uint32_t c = engine::GlyphAtlas::NextCodePoint(text, at);
                // Printable ASCII is already in the set and the rest below 0xA0 are control
                // characters. 0xFEFF is the byte order mark that can open a text file, not
                // something to draw.
                if (c >= 0xA0 && c != 0xFEFF) points.insert(c);
            }
            // Sources also spell characters as escapes ("\u2605").
            for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 1)) {
                // Four hex digits follow a small u and eight a capital U; zero marks any other
                // backslash. The size check comes first so that a backslash ending the file is not
                // read past.
                const std::size_t digits = at + 1 < text.size() && text[at + 1] == 'u'   ? 4
                                           : at + 1 < text.size() && text[at + 1] == 'U' ? 8
                                                                                         : 0;
                if (!digits || at + 2 + digits > text.size()) continue;
                const std::string hex = text.substr(at + 2, digits);
                // std::stoul would stop quietly at the first bad digit, or accept a leading sign
                // or space, so anything but pure hex is dropped beforehand.
                if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) continue;
                const auto c = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
                // Eight digits can spell numbers beyond 0x10FFFF, the last Unicode code point;
                // those are ignored.
                if (c >= 0xA0 && c <= 0x10FFFF) points.insert(c);
            }
        }
    }
    return points;
}

ArtImage FromTexture(engine::TextureId id) {
    ArtImage image;
    const auto* pixels = engine::Texture::Pixels(id);
    if (!pixels) throw std::runtime_error("an interface picture has no pixels");
    image.width = engine::Texture::Width(id);
    image.height = engine::Texture::Height(id);
    image.rgba = *pixels;
    return image;
}

// Needs the cache that Bake opened. A refused picture throws, which ends the whole bake rather
// than leaving a gap in the pack.
void Add(const std::string& name, const ArtImage& image) {
    if (!ArtCache::Add(name, image)) throw std::runtime_error("cannot add '" + name + "' to the art pack");
}

// The frames after the first of every building that moves, each as its difference from the first.
std::size_t AddBuildingFrames() {
    std::size_t count = 0;
    for (const std::string& type : BuildingArt::Types()) {
        if (!BuildingArt::Moves(type)) continue;
        const ArtImage first = BuildingArt::Frame(type, 0);
        // Frame 0 is only the base of the differences and is not added here. The count rises with
        // each frame, so it totals frames, not buildings.
        for (int frame = 1; frame < BuildingArt::Frames; ++frame, ++count)
            Add(ArtFrames::FrameName(BuildingArt::Name(type), frame),
                ArtFrames::Difference(first, BuildingArt::Frame(type, frame)));
    }
    return count;
}

// The interface's pictures under the prefixes of BundledArt.h; returns the interface list.
std::vector<BundledArt::UiEntry> AddInterfaceArt() {
    std::vector<BundledArt::UiEntry> list;
    // The screen is resized before any texture of that density is asked for: density 2 means 2160
    // by 3840. It stays at the largest density afterwards.
    for (int density = 1; density <= BundledArt::MaxUiDensity; ++density) {
        // UiArt draws at the density of the screen: a screen of that many reference canvases.
        engine::Screen::SetSize(1080 * density, 1920 * density);
        engine::Screen::SetDpi(0.0f);
        for (const std::string& name : UiArt::Names()) {
            const engine::TextureId id = UiArt::Texture(name);
            if (!id) throw std::runtime_error("no interface art named " + name);
            Add(BundledArt::UiName(density, name), FromTexture(id));
            // Recorded in the first pass only, so each picture has one entry in the list however
            // many densities are packed.
            if (density == 1) list.push_back({name, UiArt::Borders(name)});
        }
    }
    for (const Research& research : ResearchesData::ResearchList())
        Add("research/" + research.Icon() + "/" + std::to_string(ResearchIconSize),
            ResearchIconArt::Draw(research.Icon(), ResearchIconSize));
    Add("research/*/" + std::to_string(ResearchIconSize), ResearchIconArt::Draw("", ResearchIconSize));
    Add("research/?/" + std::to_string(ResearchIconSize), ResearchIconArt::DrawUnknown(ResearchIconSize));
    Add("stamp/" + std::to_string(StampSize), StampArt::Draw(StampSize));
    return list;
}

// Returns 0 when everything is written and 1 when map pictures are missing; other failures throw.
// The cache must stay open until the map, building and interface pictures are all added.
int Bake(const Options& options) {
    std::filesystem::create_directories(options.output);

    // The pack is written through the art cache, into a folder of its own, and then takes its fixed name.
    const std::filesystem::path packing = options.output / "art-packing";
    // Clears what an interrupted or failed run left behind, so its pictures do not mix with the
    // new ones.
    std::filesystem::remove_all(packing);
    if (!ArtCache::Open(packing)) throw std::runtime_error("cannot write an art pack in " + packing.string());
    // Missing names are counted instead of thrown, so one run reports all of them.
    int missing = 0;
    const std::set<std::string> names = ArtCatalog::AllNames();
    std::size_t baked = 0;
    for (const std::string& name : names) {
        ArtImage image;
        // The browser draws the pixel art itself, except the terrain it shows at once (unpacking is quicker).
        if (PixelArt::Draw(name, image) && !ShownAtStart(name)) continue;
        // Reached by names PixelArt cannot draw and by the terrain and blend names, which are
        // drawn again here into the same image.
        if (!ArtAtlas::Draw(name, image)) {
            std::fprintf(stderr, "skerry-bake: no art answers to '%s'\n", name.c_str());
            ++missing;
            continue;
        }
        if (!ArtCache::Add(name, image)) throw std::runtime_error("cannot add '" + name + "' to the art pack");
        ++baked;
    }
    // Stops before the rename, so an art.pack from an earlier run stays as it was.
    if (missing) return 1;
    const std::size_t frames = AddBuildingFrames();
    const std::vector<BundledArt::UiEntry> uiList = AddInterfaceArt();
    // The cache lets go of the pack before the file is moved.
    ArtCache::Close();
    {
        std::ofstream out(options.output / "ui-art.txt", std::ios::binary | std::ios::trunc);
        out << BundledArt::WriteUiArtList(uiList);
        if (!out) throw std::runtime_error("cannot write ui-art.txt");
    }
    // The rename replaces an existing art.pack, and must come before the packing folder is
    // deleted.
    std::filesystem::rename(ArtCache::PackPath(packing), options.output / "art.pack");
    std::filesystem::remove_all(packing);
    std::printf("art.pack: %zu of the %zu map pictures, %zu frames of moving buildings, %zu interface pictures at "
                "each density and the icons\n",
                baked, names.size(), frames, uiList.size());

    const std::set<std::uint32_t> codePoints = CodePoints(options.textFolders);
    // Both faces get the same code points, each written to its own atlas.
    for (auto [font, file] : {std::pair{engine::sdl::FontPath(), "glyphs.atlas"},
                              std::pair{engine::sdl::BoldFontPath(), "glyphs-bold.atlas"}}) {
        const engine::GlyphAtlas glyphs = engine::sdl::BakeGlyphs(font, FontPixelSize, codePoints);
        glyphs.Save(options.output / file);
        std::printf("%s: %zu glyphs at %d px in %dx%d\n", file, glyphs.GlyphCount(), glyphs.pixelSize,
                    glyphs.imageWidth, glyphs.imageHeight);
    }
    return 0;
}

} // namespace

// Exit codes: 0 for success, 1 for a failed bake, 2 for a wrong command line.
int main(int argc, char** argv) {
    Options options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        // An option that comes last without its value fails this test and ends in the usage
        // branch. Otherwise the next argument is consumed as the value, even if it starts with a
        // dash.
        if (a == "--data" && hasValue) {
            DesignerData::SetFolder(args[++i]);
        } else if (a == "--font" && hasValue) {
            engine::sdl::SetFontPath(args[++i]);
        } else if (a == "--text-from" && hasValue) {
            options.textFolders.emplace_back(args[++i]);
        } else if (!a.empty() && a[0] != '-' && options.output.empty()) {
            // Only the first plain argument is the output folder; a second one is a usage error.
            options.output = a;
        } else {
            std::fputs(Usage, stderr);
            return 2;
        }
    }
    if (options.output.empty()) {
        std::fputs(Usage, stderr);
        return 2;
    }
    // Exceptions thrown while baking, filesystem errors included, become one line on stderr and
    // exit code 1.
    try {
        return Bake(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skerry-bake: %s\n", e.what());
        return 1;
    }
}
