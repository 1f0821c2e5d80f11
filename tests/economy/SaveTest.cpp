/*
 * Checks that stocks, piles and the pool's whole data model survive being written to a stream and
 * read back, in both the current layout and the older one. The two differ in the width of an
 * amount, 8 bytes against 4, and the caller passes that choice to Load as a flag. Older streams
 * are written here field by field with Serializer, which fixes the order Load must read.
 * Capacities are not restored with the pool; they return when revenues are declared again.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "EconomyFixture.h"
#include "persistence/Serializer.h"

using Corvex::Serialization::Serializer;

TEST(StockSaveTest, AmountWidthDependsOnTheFileVersion) {
    struct Case {
        int major, minor, patch;
        bool wide;
    };
    // Wide amounts start at 1.1.6, and the parts are compared in order: 1.0.9 is narrow despite
    // its higher patch number, and 1.2.0 is wide despite its zero.
    const Case cases[] = {{0, 9, 9, false}, {1, 0, 9, false}, {1, 1, 5, false}, {1, 1, 6, true},
                          {1, 2, 0, true},  {2, 0, 0, true},  {1, 1, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Stock::HasWideAmounts(c.major, c.minor, c.patch), c.wide) << c.major << c.minor << c.patch;

    std::stringstream oldFile;
    Serializer::Serialize(oldFile, std::string("food"));
    Serializer::Serialize(oldFile, 2.5f);
    Serializer::Serialize(oldFile, std::int32_t{7}); // what follows must still line up
    EXPECT_EQ(Stock::Load(oldFile, false), Stock("food", 2.5));
    EXPECT_EQ(Serializer::DeserializeToInt(oldFile), 7);

    std::stringstream newFile;
    Stock::Save(newFile, Stock("gold", 0.1));
    // Writing the name alone measures its encoded size, so the check needs no knowledge of how
    // strings are stored; the 8 bytes left over are the amount.
    std::stringstream name;
    Serializer::Serialize(name, std::string("gold"));
    EXPECT_EQ(newFile.str().size(), name.str().size() + 8u);
    // A float cannot hold the double 0.1 exactly, so equality here fails if the amount is narrowed
    // anywhere on the way.
    EXPECT_EQ(Stock::Load(newFile, true), Stock("gold", 0.1));
}

TEST(StockSaveTest, PileKeepsNameEntriesAndOrder) {
    StockPile pile("Assets");
    // Amounts follow the length of the name, giving 5.25, 4.25 and 6.25, so entries that swap
    // amounts are noticed.
    for (const char* t : {"stone", "food", "lumber"}) pile.Add(Stock(t, std::string(t).size() + 0.25));
    std::stringstream file;
    StockPile::Save(file, pile);
    const StockPile loaded = StockPile::Load(file, true);
    EXPECT_EQ(loaded.Name(), "Assets");
    ASSERT_EQ(loaded.Count(), 3u);
    std::vector<Stock> a(pile.begin(), pile.end()), b(loaded.begin(), loaded.end());
    EXPECT_EQ(a, b);

    // An old file's pile: the same layout with 4-byte amounts.
    std::stringstream old;
    Serializer::Serialize(old, std::string("Assets"));
    Serializer::Serialize(old, false);
    Serializer::Serialize(old, std::int32_t{2});
    for (const char* t : {"workers", "food"}) {
        Serializer::Serialize(old, std::string(t));
        // The name is written twice because an entry's key comes first and then the stock's own
        // resource name; the two may differ in a pile.
        Serializer::Serialize(old, std::string(t));
        Serializer::Serialize(old, 250.0f);
    }
    const StockPile fromOld = StockPile::Load(old, false);
    EXPECT_EQ(fromOld.KeyAt(0), "workers");
    EXPECT_EQ(fromOld["food"], Stock("food", 250.0));
}

TEST_F(EconomyTest, PoolDataRoundTripKeepsAssetsAndModifiersAndCapacitiesComeFromBuildings) {
    ResourcePool::AddAsset(Stock("lumber", 7000));
    ResourcePool::AddAsset(Stock("food", 8000.5));
    ResourcePool::AddRevenue(Stock("planks", 2));
    auto timed = std::make_shared<ResourceModifier>();
    timed->name = "Golden Saw";
    timed->type = "saw";
    timed->remainingTime = 120.5f;
    timed->revenueBonus = 1.0f;
    timed->efficiencyBonus = 0.5f;
    timed->efficiencyWhiteList = {"lumber"};
    ResourcePool::AddBonus("planks", timed);
    auto research = std::make_shared<ResourceModifier>();
    research->name = "Farming";
    research->perpetual = true;
    // Set to zero explicitly, since a modifier left at its defaults raises revenue.
    research->revenueBonus = 0.0f;
    research->efficiencyBonus = 0.25f;
    ResourcePool::AddBonus("workers", research);

    std::stringstream file;
    ResourcePool::Data::Save(file, &ResourcePool::DataModel());
    std::unique_ptr<ResourcePool::Data> loaded = ResourcePool::Data::Load(file, true);
    // The pool takes ownership and loaded is empty from here on, so the checks below read through
    // ResourcePool.
    ResourcePool::SetDataModel(std::move(loaded));

    std::vector<Stock> assets(ResourcePool::Assets().begin(), ResourcePool::Assets().end());
    // Planks were never added as an asset; AddRevenue created their entry at zero, and the save
    // keeps it, in order.
    EXPECT_EQ(assets, (std::vector<Stock>{Stock("lumber", 7000), Stock("food", 8000.5), Stock("planks", 0)}));
    EXPECT_EQ(ResourcePool::Assets().Name(), "Assets");
    EXPECT_EQ(ResourcePool::RevenuesCapacityOriginal().Count(), 0u);
    EXPECT_EQ(ResourcePool::RevenuesCapacity().Count(), 0u);
    const auto* mods = ResourcePool::Modifiers().GetModifiers("planks");
    ASSERT_NE(mods, nullptr);
    ASSERT_EQ(mods->size(), 1u);
    const ResourceModifier& m = *mods->front();
    EXPECT_EQ(m.name, "Golden Saw");
    EXPECT_EQ(m.type, "saw");
    EXPECT_FALSE(m.perpetual);
    EXPECT_EQ(m.remainingTime, 120.5f);
    EXPECT_EQ(m.efficiencyWhiteList, std::vector<std::string>{"lumber"});
    EXPECT_TRUE(ResourcePool::Modifiers().GetModifiers("workers")->front()->perpetual);
    // Efficiency bonuses are back in the copies at once.
    EXPECT_EQ(ResourcesData::GetData("planks")->Components[0].amount, 1.0);
    EXPECT_EQ(ResourcesData::GetData("workers")->Components[0].amount, 0.75);

    // Revenue bonuses return when the buildings declare their revenues again.
    ResourcePool::AddRevenue(Stock("planks", 2));
    // The revenue bonus of 1.0 turns the declared 2 into 4, and 4 planks at the reduced 1 lumber
    // each need 4.
    EXPECT_EQ(ResourcePool::RevenuesCapacity()["planks"].amount, 4.0);
    EXPECT_EQ(ResourcePool::ExpensesCapacity()["lumber"].amount, 4.0);

    std::stringstream none;
    ResourcePool::Data::Save(none, nullptr);
    // A null model takes a single byte, and loading it yields usable data with empty but named
    // piles.
    EXPECT_EQ(none.str().size(), 1u);
    auto empty = ResourcePool::Data::Load(none, true);
    EXPECT_EQ(empty->Assets.Count(), 0u);
    EXPECT_EQ(empty->Assets.Name(), "Assets");
}
