// Every drawn picture of the map by name, turned into engine textures and tiles on first use.
//
// Names: "terrain/<type>", "blend/<type>/<pattern>", "fog/far", "fog/frontier", "feature/<type>/<i>" and the
// feature table's "<type>_<i>", "building/<type>" and the building table's bare tile names ("lumber_camp"),
// "building/launch pad/empty" (also "launch pad empty"), "select/<piece>", "marker/treasure", "cloud/...",
// "shore/<pattern>", "coast/<terrain>/<pattern>", "effect/<name>". ArtCatalog lists them all: the browser build
// has only the pictures baked under its names.
#pragma once
#include <string>
#include <vector>

#include "assets/ArtImage.h"
#include "engine/Sprite.h"
#include "engine/TileMap.h"

class ArtAtlas {
public:
    // The tile of a name, drawn and uploaded the first time it is asked for; none (and one error line)
    // for a name no art answers to, or for the empty name.
    static engine::TileRef Tile(const std::string& name);
    // A sprite of the same art (for sprite renderers and interface images).
    static engine::Sprite SpriteOf(const std::string& name);
    // The name a tile was made under; empty for a tile the atlas did not make.
    static std::string NameOf(const engine::TileRef& tile);
    static bool Knows(const std::string& name);

    // The picture behind a name, without uploading it; false when no art answers to the name.
    static bool Draw(const std::string& name, ArtImage& image);

    // The 46 generated blend tile names of a terrain in table order; empty for a terrain without art.
    static std::vector<std::string> BlendTileNames(const std::string& terrain);

    // Draws every picture of the catalog at once (start-up, so that play never waits on drawing).
    static void Preload();
    // Number of pictures uploaded so far, and their names.
    static std::size_t Count();
    static std::vector<std::string> MadeNames();
    // Destroys the textures.
    static void ClearAll();
};
