// The drawn art: every name the map uses resolves, and blend tiles cover the sides their pattern names.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/AnimatedArt.h"
#include "assets/ArtAtlas.h"
#include "assets/BuildingArt.h"
#include "assets/CoastArt.h"
#include "assets/EffectPictures.h"
#include "assets/FeatureArt.h"
#include "assets/FogArt.h"
#include "assets/TerrainArt.h"
#include "assets/WaterArt.h"
#include "economy/BuildingsData.h"
#include "engine/Texture.h"
#include "map/BlendPatterns.h"

namespace {

// The pixel at cell coordinates (u, v): (0, 0) bottom corner, (1, 1) top corner; -1 outside the picture.
const std::uint8_t* Pixel(const ArtImage& image, double u, double v) {
    const double a = u - 0.5, b = v - 0.5;
    const int px = static_cast<int>(image.pivotX + (a - b) * image.pixelsPerUnit * 0.5);
    const int py = static_cast<int>(image.pivotY - (a + b) * image.pixelsPerUnit * 0.25);
    if (px < 0 || py < 0 || px >= image.width || py >= image.height) return nullptr;
    return &image.rgba[(static_cast<std::size_t>(py) * image.width + px) * 4];
}
int Alpha(const ArtImage& image, double u, double v) {
    const std::uint8_t* p = Pixel(image, u, v);
    return p ? p[3] : -1;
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

TEST(Art, BlendBandsReachAsFarPastTheEdgeAsTheBaseTileUnderThem) {
    // The base tile of the cell a band lies on overlaps its neighbour by a pixel or so; the band must cover that
    // rim, else the lower terrain shows as a thin line along the cell's edge.
    const ArtImage base = TerrainArt::BaseTile("sand");
    const ArtImage band = TerrainArt::BlendTile("grass", "01000000"); // the side at u = 1
    for (double v = 0.2; v < 0.85; v += 0.1)
        for (double outside : {0.002, 0.005, 0.009}) {
            const int under = Alpha(base, 1.0 + outside, v);
            ASSERT_GE(under, 0);
            EXPECT_GE(Alpha(band, 1.0 + outside, v), under) << v << " " << outside;
        }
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
    // Terrains and blends, fog, clouds, shores, coasts of the four land terrains, features, buildings, the
    // empty pad, selection pieces, the treasure marker, the effects.
    const std::size_t expected = 5 + 4 * 46 + 2 + 2 * FogArt::Variants + 46 + 4 * 67 + 11 +
                                 BuildingArt::Types().size() + 1 + 7 + 1 + EffectPictures::Names().size();
    EXPECT_EQ(ArtAtlas::Count(), expected);
    for (const char* name :
         {"forest_0", "forest_2", "mountain_1", "deposit_0", "ocean deposit_0", "fog/far", "blend/sand/10101010",
          "building/launch pad/empty", "building/farm", "lumber_camp", "oil_rig", "launch pad empty", "shore/01000000",
          "coast/grass/00010100", "cloud/far/15", "cloud/frontier/0"}) {
        engine::TileRef tile = ArtAtlas::Tile(name);
        ASSERT_TRUE(tile) << name;
        EXPECT_EQ(ArtAtlas::NameOf(tile), name);
        EXPECT_EQ(ArtAtlas::Tile(name), tile) << "made once";
    }
    EXPECT_FALSE(ArtAtlas::Tile(""));
    EXPECT_FALSE(ArtAtlas::Tile("blend/grass/11000000"));
    EXPECT_FALSE(ArtAtlas::Tile("terrain/lava"));
    EXPECT_FALSE(ArtAtlas::Tile("pebble_1"));
    for (const char* name :
         {"shore/0100", "coast/ocean/01000000", "coast/lava/01000000", "cloud/far/16", "cloud/near/1"})
        EXPECT_FALSE(ArtAtlas::Tile(name)) << name;
    // Sprites stand on their cell: the pivot is the cell centre near the bottom of the picture.
    const engine::Sprite tree = ArtAtlas::SpriteOf("forest_1");
    EXPECT_FLOAT_EQ(tree.pixelsPerUnit, 256.0f);
    EXPECT_NEAR(tree.pivot.y, 64.0f / 384.0f, 1e-6f);
    ArtAtlas::ClearAll();
}

TEST(Art, CoastsHaveCliffsOnlyBelowTheFrontSidesThatFaceTheSea) {
    struct Case {
        const char* pattern;
        bool leftFace, rightFace; // below the lower-left (u = 0) and lower-right (v = 0) sides
    };
    const std::vector<Case> cases{{"00000100", true, false},
                                  {"00010000", false, true},
                                  {"00011100", true, true},
                                  {"01000001", false, false}, // the back sides: a rim, no face
                                  {"00001000", false, false}};
    for (const Case& c : cases)
        for (const char* terrain : {"grass", "sand", "stone", "dirt"}) {
            const ArtImage coast = CoastArt::Coast(terrain, c.pattern);
            EXPECT_EQ(Alpha(coast, -0.05, 0.5) == 255, c.leftFace) << terrain << " " << c.pattern;
            EXPECT_EQ(Alpha(coast, 0.5, -0.05) == 255, c.rightFace) << terrain << " " << c.pattern;
            EXPECT_EQ(Alpha(coast, 0.5, 0.5), 0) << "the cell's middle shows its own terrain";
        }
    // The rim follows the sides that face water.
    EXPECT_GT(Alpha(CoastArt::Coast("grass", "01000000"), 0.97, 0.5), 200);
    EXPECT_EQ(Alpha(CoastArt::Coast("grass", "01000000"), 0.03, 0.5), 0);
    // Shallows lie along the land sides of a water cell and fade out towards the open sea.
    const ArtImage shore = CoastArt::Shore("00000001");
    EXPECT_GT(Alpha(shore, 0.5, 0.97), 150);
    EXPECT_EQ(Alpha(shore, 0.5, 0.2), 0);
}

TEST(Art, CloudsHideTheirWholeCellAndSpillSoftlyBeyondIt) {
    for (bool frontier : {false, true})
        for (int variant : {0, 5, 15})
            for (int frame : {0, 37}) {
                const ArtImage cloud = FogArt::Cloud(frontier, variant, frame);
                for (double u : {0.0, 0.25, 0.5, 0.75, 1.0})
                    for (double v : {0.01, 0.5, 0.99}) EXPECT_EQ(Alpha(cloud, u, v), 255) << u << ", " << v;
                EXPECT_EQ(cloud.rgba[3], 0); // the picture's corner
                int spill = 0;
                for (double t = 0.05; t < 1.0; t += 0.1) spill += Alpha(cloud, t, -0.08) > 0;
                EXPECT_GT(spill, 0);
            }
    // The frontier ring is lighter than the cloud beyond it.
    auto brightness = [](const ArtImage& image) {
        long sum = 0;
        for (std::size_t i = 0; i < image.rgba.size(); i += 4)
            sum += image.rgba[i + 3] == 255 ? image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2] : 0;
        return sum;
    };
    EXPECT_GT(brightness(FogArt::Cloud(true, 3, 0)), brightness(FogArt::Cloud(false, 3, 0)) * 5 / 4);
    // A cloud is the same picture whatever was made before it (the far and frontier ones share their densities).
    const ArtImage alone = FogArt::Cloud(true, 6, 9);
    FogArt::Cloud(false, 6, 10);
    FogArt::Cloud(false, 7, 9);
    EXPECT_EQ(FogArt::Cloud(true, 6, 9).rgba, alone.rgba);
    EXPECT_NE(FogArt::Cloud(true, 6, 10).rgba, alone.rgba);
}

TEST(Art, TheSeaMovesInALoopAndJoinsItsNeighboursWithoutSeams) {
    const ArtImage first = WaterArt::Ocean(0);
    EXPECT_EQ(WaterArt::Ocean(WaterArt::OceanFrames).rgba, first.rgba);
    EXPECT_NE(WaterArt::Ocean(1).rgba, first.rgba);
    // Opposite sides of the cell carry the same water, so equal tiles side by side meet.
    for (const ArtImage& frame : {first, WaterArt::Ocean(11)})
        for (double t = 0.1; t < 0.95; t += 0.1) {
            const std::uint8_t* a = Pixel(frame, 0.005, t);
            const std::uint8_t* b = Pixel(frame, 0.995, t);
            const std::uint8_t* c = Pixel(frame, t, 0.005);
            const std::uint8_t* d = Pixel(frame, t, 0.995);
            for (int ch = 0; ch < 3; ++ch) {
                EXPECT_NEAR(a[ch], b[ch], 24) << t;
                EXPECT_NEAR(c[ch], d[ch], 24) << t;
            }
        }
}

TEST(Art, EveryBuildingOfTheTableHasItsDrawingAndTheWorkingOnesMoveInALoop) {
    // The art that is baked for builds without cairo is the list of types: each of the table must be on it.
    const auto& types = BuildingArt::Types();
    for (const Building::Data& data : BuildingsData::BuildingTypes()) {
        EXPECT_TRUE(BuildingArt::Has(data.Type)) << data.Type;
        EXPECT_NE(std::find(types.begin(), types.end(), data.Type), types.end()) << data.Type;
    }
    for (const std::string type : {"farm", "sawmill", "coal mine", "copper mine", "gold", "ironworks", "city",
                                   "oil rig", "chip factory", "launch pad"}) {
        ASSERT_TRUE(BuildingArt::Moves(type)) << type;
        EXPECT_TRUE(AnimatedArt::IsAnimated(BuildingArt::Name(type))) << type;
        const ArtImage first = BuildingArt::Frame(type, 0);
        EXPECT_EQ(first.rgba, BuildingArt::Sprite(type).rgba) << type;
        EXPECT_EQ(BuildingArt::Frame(type, BuildingArt::Frames).rgba, first.rgba) << type << " loops";
        EXPECT_NE(BuildingArt::Frame(type, BuildingArt::Frames / 4).rgba, first.rgba) << type << " moves";
    }
    for (const std::string type : {"lumber camp", "quarry", "cement", "steelworks"}) {
        EXPECT_FALSE(AnimatedArt::IsAnimated(BuildingArt::Name(type))) << type;
        EXPECT_FALSE(AnimatedArt::IsAnimated(type)) << type;
    }
    EXPECT_TRUE(AnimatedArt::IsAnimated("coal_mine")); // the table's own tile name
    EXPECT_FALSE(AnimatedArt::IsAnimated(BuildingArt::EmptyPadName()));
}

TEST(Art, MovingPicturesStepOnlyWhileTheLastDrawingShowedThem) {
    AnimatedArt::Clear();
    const ArtImage sea = WaterArt::Ocean(0);
    const engine::TextureId texture = engine::Texture::Create(sea.rgba, sea.width, sea.height);
    AnimatedArt::Track("terrain/ocean", texture);
    const std::uint32_t revision = engine::Texture::Revision(texture);
    const double frame = 1.0 / AnimatedArt::FramesPerSecond;
    // Not on screen: left as it is, and nothing asks to be woken for it.
    engine::Texture::BeginDrawing();
    EXPECT_LT(AnimatedArt::Step(2.5 * frame), 0.0f);
    EXPECT_EQ(engine::Texture::Revision(texture), revision);
    // Drawn: it catches up with the time, and the next step is due within a frame.
    engine::Texture::BeginDrawing();
    engine::Texture::NoteDrawn(texture);
    const float next = AnimatedArt::Step(2.5 * frame);
    EXPECT_GT(next, 0.0f);
    EXPECT_LE(next, static_cast<float>(frame));
    EXPECT_NE(engine::Texture::Revision(texture), revision);
    EXPECT_EQ(*engine::Texture::Pixels(texture), WaterArt::Ocean(2).rgba);
    AnimatedArt::Clear();
    engine::Texture::Destroy(texture);
}

} // namespace
