// Terrain layers: range, look-up of the layer a height falls into, and the error texts.
#include <gtest/gtest.h>

#include "worldgen/TerrainGradient.h"

using WorldGeneration::TerrainGradient;

namespace {
// Returns the text of the exception the action throws. An action that throws nothing yields "(no
// error)", so a comparison with an expected message fails instead of passing unnoticed.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}
} // namespace

TEST(TerrainGradient, RangeAndLayerNames) {
    TerrainGradient empty;
    EXPECT_EQ(empty.Min(), 0.0);
    EXPECT_EQ(empty.Max(), 0.0);
    EXPECT_EQ(empty.ValueToLayerName(0.0), "");

    TerrainGradient deepOnly;
    deepOnly.AddLayer("deep", -1.0);
    // The range includes 0 even when no layer sits there: a single layer at -1.0 gives -1.0 to
    // 0.0, and the single one at 2.0 further down gives 0.0 to 2.0.
    EXPECT_EQ(deepOnly.Min(), -1.0);
    EXPECT_EQ(deepOnly.Max(), 0.0);
    EXPECT_EQ(deepOnly.ValueToLayerName(-0.5), "deep");

    TerrainGradient high;
    high.AddLayer("hill", 2.0);
    EXPECT_EQ(high.Min(), 0.0);
    EXPECT_EQ(high.Max(), 2.0);
    EXPECT_EQ(high.ValueToLayerName(1.0), "hill");
    EXPECT_EQ(high.ValueToLayerName(0.0), "hill");
    EXPECT_EQ(high.ValueToLayerName(2.5), "");

    TerrainGradient three;
    three.AddLayer("land", 1.0);
    three.AddLayer("deep", -1.0);
    three.AddLayer("shallow", -0.5);
    const std::pair<double, const char*> cases[] = {{-0.7, "deep"},   {-0.5, "deep"}, {-0.4, "shallow"},
                                                    {0.0, "shallow"}, {0.3, "land"},  {1.0, "land"},
                                                    {-1.0, "deep"},   {1.01, ""},     {-1.01, ""}};
    // Below zero a layer's value is its lower edge, above zero its upper edge: deep covers -1 to
    // -0.5, shallow runs on to 0, and land covers the rest up to 1. A shared edge goes to the
    // lower layer, so -0.5 is deep and 0.0 is shallow.
    for (const auto& [value, name] : cases) EXPECT_EQ(three.ValueToLayerName(value), name) << value;

    TerrainGradient game;
    game.AddLayer("land", 1.0);
    game.AddLayer("sea", 0.0);
    EXPECT_EQ(game.ValueToLayerName(0.0), "sea");
    EXPECT_EQ(game.ValueToLayerName(1e-9), "land");
    EXPECT_EQ(game.ValueToLayerName(-1e-9), "");
    EXPECT_EQ(game.LayerNames(), (std::vector<std::string>{"sea", "land"}));
}

TEST(TerrainGradient, ChangesKeepTheListSorted) {
    TerrainGradient g;
    g.AddLayer("a", 1.0);
    g.AddLayer("b", 2.0);
    g.AddLayer("c", 3.0);
    // Raising a from 1 to 5 moves it behind b and c. The order follows the values, so the later
    // rename of b to z leaves that layer first.
    g.SetLayerValue("a", 5.0);
    EXPECT_EQ(g.LayerValues(), (std::vector<double>{2.0, 3.0, 5.0}));
    EXPECT_EQ(g["a"], 5.0);
    g.SetLayerName("b", "z");
    EXPECT_EQ(g.LayerNames(), (std::vector<std::string>{"z", "c", "a"}));
    g.RemoveLayer("c");
    EXPECT_EQ(g.Count(), 2);

    // A copy has its own layer objects.
    TerrainGradient copy(g);
    copy.SetLayerValue("z", -4.0);
    EXPECT_EQ(g["z"], 2.0);
    EXPECT_EQ(copy.Min(), -4.0);
}

TEST(TerrainGradient, ErrorTexts) {
    TerrainGradient g;
    g.AddLayer("land", 1.0);
    g.AddLayer("sea", 0.0);
    EXPECT_EQ(ErrorOf([&] { g.AddLayer("land", 2.0); }), "Layer with name 'land' already exists");
    // A refused add leaves the list as it was: still two layers, and land keeps 1.0 instead of
    // taking 2.0.
    EXPECT_EQ(g.Count(), 2);
    EXPECT_EQ(g["land"], 1.0);
    EXPECT_THROW(g.AddLayer("land", 2.0), std::invalid_argument);
    EXPECT_EQ(ErrorOf([&] { g.GetLayerValue("lava"); }), "Layer with name 'lava' doesn't exist");
    EXPECT_EQ(ErrorOf([&] { g.SetLayerValue("lava", 1.0); }), "Layer with name 'lava' doesn't exist");
    EXPECT_EQ(ErrorOf([&] { g.RemoveLayer("lava"); }), "Layer with name 'lava' doesn't exist");
    // The new name is checked first.
    EXPECT_EQ(ErrorOf([&] { g.SetLayerName("lava", "sea"); }), "Layer with name 'sea' already exists");
    EXPECT_EQ(ErrorOf([&] { g.SetLayerName("lava", "rock"); }), "Layer with name 'lava' doesn't exist");
    EXPECT_EQ(g.LayerNames(), (std::vector<std::string>{"sea", "land"}));

    // Renaming a layer object directly and remapping: a duplicate is a format error.
    g.Layers()[0]->Name = "land";
    // The name was written straight onto the sea object, past the duplicate check in SetLayerName,
    // so the clash with land first shows in Remap.
    EXPECT_EQ(ErrorOf([&] { g.Remap(); }), "Remapping error, multiple TerrainLayers with the name 'land' exist");
    EXPECT_THROW(g.Remap(), WorldGeneration::FormatError);
    g.Layers()[0]->Name = "ocean";
    g.Remap();
    EXPECT_EQ(g["ocean"], 0.0);
}
