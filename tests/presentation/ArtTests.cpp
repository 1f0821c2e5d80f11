// The drawn art: every name the map uses resolves, and blend tiles cover the sides their pattern names.
#include <gtest/gtest.h>

#include "assets/ArtAtlas.h"
#include "assets/BuildingArt.h"
#include "assets/FeatureArt.h"
#include "assets/TerrainArt.h"
#include "map/BlendPatterns.h"

namespace {

int Alpha(const ArtImage& image, double u, double v) {
    // Cell coordinates to the pixel: (0, 0) bottom corner, (1, 1) top corner.
    const double a = u - 0.5, b = v - 0.5;
    const int px = static_cast<int>(image.pivotX + (a - b) * image.width * 0.5);
    const int py = static_cast<int>(image.pivotY - (a + b) * image.width * 0.25);
    return image.rgba[(static_cast<std::size_t>(py) * image.width + px) * 4 + 3];
}

TEST(Art, BlendTilesCoverTheirSidesAndCornersOnly) {
    // Edge 1 is the cell's u = 1 side, corner 4 its bottom corner (0, 0).
    const ArtImage edge = TerrainArt::BlendTile("grass", "01000000");
    EXPECT_EQ(Alpha(edge, 0.97, 0.5), 255);
    EXPECT_EQ(Alpha(edge, 0.97, 0.05), 255); // full width up to the corners, where the neighbours' bands go on
    EXPECT_EQ(Alpha(edge, 0.97, 0.95), 255);
    EXPECT_EQ(Alpha(edge, 0.1, 0.5), 0);
    EXPECT_EQ(Alpha(edge, 0.5, 0.5), 0);
    const ArtImage corner = TerrainArt::BlendTile("grass", "00001000");
    EXPECT_EQ(Alpha(corner, 0.03, 0.03), 255);
    EXPECT_EQ(Alpha(corner, 0.9, 0.9), 0);
    EXPECT_EQ(Alpha(corner, 0.95, 0.05), 0);
    const ArtImage all = TerrainArt::BlendTile("stone", "01010101");
    for (auto [u, v] : {std::pair{0.97, 0.5}, {0.5, 0.97}, {0.03, 0.5}, {0.5, 0.03}}) EXPECT_EQ(Alpha(all, u, v), 255);
}

TEST(Art, BaseTilesFillTheirDiamondAndNothingOutside) {
    for (const std::string& terrain : TerrainArt::Terrains()) {
        const ArtImage tile = TerrainArt::BaseTile(terrain);
        EXPECT_EQ(tile.width, ArtScale::TileWidth);
        EXPECT_EQ(tile.height, ArtScale::TileHeight);
        EXPECT_EQ(Alpha(tile, 0.5, 0.5), 255) << terrain;
        EXPECT_EQ(Alpha(tile, 0.02, 0.98), 255) << terrain;
        EXPECT_EQ(tile.rgba[3], 0) << terrain; // the top-left corner lies outside the diamond
    }
}

TEST(Art, AtlasResolvesEveryNameTheMapUses) {
    ArtAtlas::ClearAll();
    ArtAtlas::Preload();
    const std::size_t expected = 5 + 4 * 46 + 2 + 11 + BuildingArt::Types().size() + 1 + 7 + 1;
    EXPECT_EQ(ArtAtlas::Count(), expected);
    for (const char* name : {"forest_0", "forest_2", "mountain_1", "deposit_0", "ocean deposit_0", "fog/far",
                             "blend/sand/10101010", "building/launch pad/empty", "building/farm", "lumber_camp",
                             "oil_rig", "launch pad empty"}) {
        engine::TileRef tile = ArtAtlas::Tile(name);
        ASSERT_TRUE(tile) << name;
        EXPECT_EQ(ArtAtlas::NameOf(tile), name);
        EXPECT_EQ(ArtAtlas::Tile(name), tile) << "made once";
    }
    EXPECT_FALSE(ArtAtlas::Tile(""));
    EXPECT_FALSE(ArtAtlas::Tile("blend/grass/11000000"));
    EXPECT_FALSE(ArtAtlas::Tile("terrain/lava"));
    EXPECT_FALSE(ArtAtlas::Tile("pebble_1"));
    // Sprites stand on their cell: the pivot is the cell centre near the bottom of the picture.
    const engine::Sprite tree = ArtAtlas::SpriteOf("forest_1");
    EXPECT_FLOAT_EQ(tree.pixelsPerUnit, 256.0f);
    EXPECT_NEAR(tree.pivot.y, 64.0f / 384.0f, 1e-6f);
    ArtAtlas::ClearAll();
}

} // namespace
