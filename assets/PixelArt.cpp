// The pictures drawn pixel by pixel, without a drawing library: terrain tiles and blends, fog, clouds, the
// sea, shores and coasts. Both builds draw them (the browser too: what moves is drawn frame by frame).
#include "assets/PixelArt.h"

#include "assets/CoastArt.h"
#include "assets/FogArt.h"
#include "assets/TerrainArt.h"
#include "assets/WaterArt.h"
#include "map/BlendPatterns.h"

namespace {
// Passing position 0 to rfind tries the prefix at the start only, so a mismatch costs no search
// through the rest of the name.
bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// Eight "0"/"1" characters.
bool ValidPattern(const std::string& pattern) {
    return pattern.size() == 8 && pattern.find_first_not_of("01") == std::string::npos;
}
} // namespace

// Tries the names branch by branch and assigns the image just before returning true, so a refused
// name leaves the caller's picture as it was. "terrain/ocean" must come before the general
// "terrain/" branch: TerrainArt knows ocean too and would answer with its plain base tile.
bool PixelArt::Draw(const std::string& name, ArtImage& image) {
    if (name == "terrain/ocean") {
        image = WaterArt::Ocean(0);
        return true;
    }
    if (StartsWith(name, "shore/")) {
        const std::string pattern = name.substr(6);
        if (!ValidPattern(pattern)) return false;
        image = CoastArt::Shore(pattern);
        return true;
    }
    if (StartsWith(name, "coast/")) {
        const std::string rest = name.substr(6);
        // Splits at the last slash: "coast/sand/01000000" gives terrain "sand" and pattern
        // "01000000".
        const auto at = rest.rfind('/');
        if (at == std::string::npos) return false;
        const std::string terrain = rest.substr(0, at), pattern = rest.substr(at + 1);
        if (!TerrainArt::Knows(terrain) || terrain == "ocean" || !ValidPattern(pattern)) return false;
        image = CoastArt::Coast(terrain, pattern);
        return true;
    }
    {
        // Parse can set frontier and still reject the name, so it writes to locals that are
        // dropped on failure.
        bool frontier = false;
        int variant = 0;
        if (FogArt::Parse(name, frontier, variant)) {
            image = FogArt::Cloud(frontier, variant, 0);
            return true;
        }
    }
    if (StartsWith(name, "terrain/")) {
        std::string terrain = name.substr(8);
        if (!TerrainArt::Knows(terrain)) return false;
        image = TerrainArt::BaseTile(terrain);
        return true;
    }
    if (StartsWith(name, "blend/")) {
        std::string rest = name.substr(6);
        auto at = rest.rfind('/');
        if (at == std::string::npos) return false;
        std::string terrain = rest.substr(0, at), pattern = rest.substr(at + 1);
        // Patterns must be in the BlendPatterns table here, while shores and coasts take any eight
        // binary digits.
        if (!TerrainArt::Knows(terrain) || !BlendPatterns::IndexOf(pattern)) return false;
        image = TerrainArt::BlendTile(terrain, pattern);
        return true;
    }
    if (name == "fog/far" || name == "fog/frontier") {
        image = TerrainArt::FogTile(name == "fog/frontier");
        return true;
    }
    return false;
}
