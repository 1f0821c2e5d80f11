/*
 * Runs buildings through construction, upgrades, replacement, removal and saving, and checks after
 * each step what that did to the resource pool, the map and the raised events. The tables, the
 * map, the pool and the building list are static state shared by the tests, so the fixture fills
 * them before each test and clears them afterwards. Construction charges the base cost and adds
 * the building's output to the pool's capacities; upgrades then add to both. Whether an upgrade
 * charges and raises events depends on the map's scene flag, which the fixture turns on.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "EconomyFixture.h"
#include "economy/Buildings.h"
#include "economy/BuildingsData.h"
#include "economy/NaturalFeaturesData.h"
#include "economy/ResourceNetworkValues.h"
#include "map/Map.h"
#include "map/MapTilesData.h"
#include "persistence/Serializer.h"
#include "progression/Researches.h"
#include "progression/ResearchesData.h"

namespace {
// The farm and the big farm differ only in the exponential cost factor, so any difference between
// their upgrade costs comes from it. The sawmill covers the rest: a research prerequisite, a
// second terrain and a feature to build on.
const char* TestBuildings = R"({ "buildings": [
  { "type": "farm", "name": "Farm", "process": [ { "type": "food", "amount": 1 } ],
    "cost": [ { "type": "lumber", "amount": 100 }, { "type": "workers", "amount": 10 } ],
    "canBuildOn": [ "grass" ], "mustBuildOnFeature": [ "" ] },
  { "type": "big farm", "name": "Big Farm", "process": [ { "type": "food", "amount": 1 } ],
    "cost": [ { "type": "lumber", "amount": 100 }, { "type": "workers", "amount": 10 } ],
    "costExponentialFactor": 1.5, "canBuildOn": [ "grass" ], "mustBuildOnFeature": [ "" ] },
  { "type": "sawmill", "name": "Sawmill", "process": [ { "type": "planks", "amount": 2 } ],
    "cost": [ { "type": "lumber", "amount": 50 } ], "prerequisites": [ "carpentry" ],
    "canBuildOn": [ "grass", "dirt" ], "mustBuildOnFeature": [ "", "forest" ] }
] })";

class BuildingsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        BuildingsData::LoadFromText(TestBuildings, "test buildings");
        // The type matches the sawmill's prerequisite, which is how a completed research unlocks
        // the building.
        ResearchesData::LoadFromText(R"({"researches":[{"type":"carpentry","name":"Carpentry"}]})", "test researches");
        Researches::ClearAll();
        MapTile::Data grass;
        grass.type = "grass";
        MapTile::Data dirt;
        dirt.type = "dirt";
        MapTilesData::SetAll({grass, dirt});
        Map::ClearAll();
        // Lays a row of three tiles: grass at x = 0 and 1, dirt at x = 2. Other positions have no
        // tile.
        for (int x = 0; x < 3; ++x) Map::SetTerrainTile(GridPos(x, 0), x == 2 ? "dirt" : "grass", 0);
        // Marks the scene as running. Without this, upgrades would cost nothing and no building
        // events would be raised.
        Map::SetSceneInitialized(true);
        ResourcePool::AddAsset(Stock("lumber", 1000));
        ResourcePool::AddAsset(Stock("workers", 100));
    }
    void TearDown() override {
        Buildings::ClearAll();
        Building::ClearAll();
        Researches::ClearAll();
        Map::ClearAll();
        EconomyTest::TearDown();
    }
};
} // namespace

TEST_F(BuildingsTest, UpgradesAddAGrowingShareOfTheBaseAndCostAGrowingShareOfTheCost) {
    struct Case {
        const char* type;
        double adds[3];
        double lumber[3];
    };
    // A share of 0.02 of the base is the unit. With n counted from 0, an upgrade adds 1 + 2n
    // units, so 100 lumber gives costs of 2, 6 and 10. The factor 1.5 adds another 2 * n * n
    // lumber, that is 0, 2 and 8, making 2, 8 and 18. The output does not depend on the factor.
    const Case cases[] = {
        {"farm", {0.02, 0.06, 0.1}, {2, 6, 10}},
        {"big farm", {0.02, 0.06, 0.1}, {2, 8, 18}}, // E = 1.5 adds (E−1)·F·n²·U of the cost
    };
    for (const Case& c : cases) {
        Building b(c.type, GridPos(9, 9));
        EXPECT_EQ(b.Level(), 1);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(b.NextUpgradeAddProcesses()[0].amount, c.adds[k], 1e-6) << c.type << k;
            EXPECT_NEAR(b.NextUpgradeCosts()[0].amount, c.lumber[k], 1e-5) << c.type << k;
            // Workers are excluded from upgrades, but they keep their place in the list with an
            // amount of 0, so the indexes match those of the base cost.
            EXPECT_EQ(b.NextUpgradeCosts()[1], Stock("workers", 0));
            b.Upgrade();
        }
        EXPECT_EQ(b.Level(), 4);
    }
    // The upgrade numbers are single-precision products widened to double.
    Building b("farm", GridPos(8, 8));
    // Compared exactly: 0.02f widened to double is not the same number as the double 0.02, so
    // computing in double throughout would fail here.
    EXPECT_EQ(b.NextUpgradeAddProcesses()[0].amount, static_cast<double>(0.02f));
}

TEST_F(BuildingsTest, ConstructChargesUpgradesChargeAndDeconstructRefundsEverything) {
    int modified = 0;
    // A removal would add 100, so a total of 3 proves three upgrades and no removal among them.
    Building::ModifiedEvent.Add(this, [&](const BuildingEventArgs& e) { modified += e.IsRemoved ? 100 : 1; });
    Building* farm = Buildings::ConstructNew("farm", GridPos(0, 0), true);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(Asset("lumber"), 900.0);
    EXPECT_EQ(Asset("workers"), 90.0);
    EXPECT_EQ(Map::GetBuilding(GridPos(0, 0)), farm);
    EXPECT_EQ(ResourcePool::RevenuesCapacityOriginal()["food"].amount, 1.0);
    // Kept for comparing addresses after the upgrades and never followed then, since the object
    // may have been replaced.
    const ResourceNetworkValues* flow = ResourcePool::RealResourceFlow();
    ASSERT_NE(flow, nullptr);

    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(ResourcePool::CanAfford(farm->NextUpgradeCosts()));
        farm->Upgrade();
    }
    EXPECT_EQ(modified, 3);
    // An upgrade changes the output, so the pool has to work out a new flow instead of keeping the
    // old one.
    EXPECT_NE(ResourcePool::RealResourceFlow(), flow);
    // The three upgrades cost 2 + 6 + 10 = 18 lumber on top of the 100 paid for the farm. The
    // output grows by 0.02 + 0.06 + 0.1 to 1.18.
    EXPECT_NEAR(Asset("lumber"), 900.0 - 18.0, 1e-4);
    EXPECT_NEAR(ResourcePool::RevenuesCapacityOriginal()["food"].amount, 1.18, 1e-6);
    EXPECT_NEAR(farm->UpgradedProcesses()[0].amount, 1.18, 1e-6);
    EXPECT_NEAR(farm->UpgradedTotalCosts()[0].amount, 118.0, 1e-4);
    EXPECT_EQ(farm->UpgradedTotalCosts()[1].amount, 10.0);

    Buildings::Deconstruct(farm);
    // The refund is the total of 118, upgrades included, which brings the pool back to its first
    // 1000. The farm pointer is not used after this.
    EXPECT_NEAR(Asset("lumber"), 1000.0, 1e-4);
    EXPECT_EQ(Asset("workers"), 100.0);
    EXPECT_NEAR(ResourcePool::RevenuesCapacityOriginal()["food"].amount, 0.0, 1e-9);
    EXPECT_EQ(Map::GetBuilding(GridPos(0, 0)), nullptr);
    EXPECT_EQ(Buildings::BuildingCount("farm"), 0);
}

TEST_F(BuildingsTest, OccupiedTilesAreRefusedOrReplacedWithEventsInOrder) {
    std::vector<std::pair<std::string, bool>> events;
    // The handler reads the type of the building, also for removals, so the event must be raised
    // while the removed building still exists.
    Buildings::BuildingEvent.Add(
        this, [&](const BuildingEventArgs& e) { events.emplace_back(e.TriggeringBuilding->Type(), e.IsRemoved); });
    ASSERT_NE(Buildings::ConstructNew("farm", GridPos(1, 0), false), nullptr);
    // Without permission to replace, an occupied tile gives null. An unknown type does too, and in
    // both cases the check comes before the charge, as lumber stays at 900.
    EXPECT_EQ(Buildings::ConstructNew("sawmill", GridPos(1, 0), false), nullptr);
    EXPECT_EQ(Asset("lumber"), 900.0);
    EXPECT_EQ(Buildings::ConstructNew("castle", GridPos(2, 0), false), nullptr);
    EXPECT_EQ(Asset("lumber"), 900.0);

    // Succeeds although carpentry has not been researched: ConstructNew does not check
    // prerequisites, so callers have to ask PrerequisitesMet themselves.
    Building* mill = Buildings::ConstructNew("sawmill", GridPos(1, 0), true);
    ASSERT_NE(mill, nullptr);
    EXPECT_EQ(Asset("lumber"), 850.0); // no refund for the replaced farm
    // The farm's removal is reported before the sawmill's construction, so a listener never counts
    // two buildings on the tile.
    EXPECT_EQ(events, (std::vector<std::pair<std::string, bool>>{{"farm", false}, {"farm", true}, {"sawmill", false}}));
    EXPECT_EQ(Buildings::BuildingCount("farm"), 0);
    EXPECT_EQ(Buildings::BuildingCount("sawmill"), 1);
    EXPECT_EQ(Map::GetBuilding(GridPos(1, 0)), mill);
    EXPECT_NEAR(ResourcePool::RevenuesCapacityOriginal()["food"].amount, 0.0, 1e-12);
}

TEST_F(BuildingsTest, TableLookupsPlacementAndPrerequisites) {
    EXPECT_EQ(BuildingsData::GetData("castle"), nullptr);
    ASSERT_NE(BuildingsData::GetData("farm"), nullptr);
    EXPECT_EQ(BuildingsData::GetData("farm")->Name, "Farm");
    // The test table does not give this list, so it comes from the defaults filled in on loading.
    EXPECT_EQ(BuildingsData::GetData("farm")->UpgradeExcluded, std::vector<std::string>{"workers"});

    EXPECT_TRUE(Buildings::CanBuildOn("farm", GridPos(0, 0)));
    EXPECT_FALSE(Buildings::CanBuildOn("farm", GridPos(2, 0))); // dirt
    EXPECT_FALSE(Buildings::CanBuildOn("farm", GridPos(7, 7))); // no tile
    EXPECT_TRUE(Buildings::CanBuildOn("sawmill", GridPos(2, 0)));

    EXPECT_TRUE(Buildings::PrerequisitesMet("farm"));
    EXPECT_FALSE(Buildings::PrerequisitesMet("sawmill"));
    Researches::SetComplete("carpentry", true);
    EXPECT_TRUE(Buildings::PrerequisitesMet("sawmill"));
    // An unknown type counts as not met instead of raising an error.
    EXPECT_FALSE(Buildings::PrerequisitesMet("castle"));

    const Building::Data copy = Building::Data::CopyFrom(*BuildingsData::GetData("big farm"));
    EXPECT_EQ(copy.Type, "big farm");
    // The copy has a factor of 1 although the table entry holds 1.5, so this field is not carried
    // over.
    EXPECT_EQ(copy.CostExponentialFactor, 1.0f);
}

TEST_F(BuildingsTest, BeforeTheSceneStartsUpgradesChargeNothingAndRaiseNothing) {
    Map::SetSceneInitialized(false);
    int events = 0;
    Buildings::BuildingEvent.Add(this, [&](const BuildingEventArgs&) { ++events; });
    Building::ModifiedEvent.Add(this, [&](const BuildingEventArgs&) { ++events; });
    Building* farm = Buildings::ConstructNew("farm", GridPos(0, 0), false);
    // Going from level 1 to 3 makes two upgrades. Neither of them is charged or reported while the
    // scene is not running.
    farm->SetLevel(3);
    EXPECT_EQ(farm->Level(), 3);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(ResourcePool::RealResourceFlow(), nullptr);
    EXPECT_EQ(Asset("lumber"), 900.0); // the base cost only
    // The upgrades still count towards the building's total: 100 + 2 + 6 = 108, although the pool
    // paid only 100.
    EXPECT_NEAR(farm->UpgradedTotalCosts()[0].amount, 108.0, 1e-4);
}

TEST_F(BuildingsTest, SavedBuildingsComeBackAtTheirLevelAndRebuildTheCapacities) {
    Building* farm = Buildings::ConstructNew("farm", GridPos(0, 0), false);
    farm->SetLevel(4);
    Buildings::ConstructNew("sawmill", GridPos(2, 0), false);
    const double food = ResourcePool::RevenuesCapacityOriginal()["food"].amount;
    std::stringstream file;
    Buildings::Save(file);
    // Kept so that saving the loaded buildings again can be compared with it byte for byte.
    const std::string bytes = file.str();

    Buildings::ClearAll();
    Map::ClearAll();
    for (int x = 0; x < 3; ++x) Map::SetTerrainTile(GridPos(x, 0), "grass", 0);
    ResourcePool::ClearAll();
    // Five lumber would not pay for either building, so the load can neither charge for them nor
    // depend on their being affordable.
    ResourcePool::AddAsset(Stock("lumber", 5));
    Map::SetSceneInitialized(false);

    std::stringstream in(bytes);
    Buildings::Load(in);
    ASSERT_EQ(Buildings::All().size(), 2u);
    // Loading keeps the saved order, so the farm built first is at index 0.
    const Building& loaded = *Buildings::All()[0];
    EXPECT_EQ(loaded.Type(), "farm");
    EXPECT_EQ(loaded.Level(), 4);
    EXPECT_EQ(loaded.MapPosition(), GridPos(0, 0));
    EXPECT_EQ(Map::GetBuilding(GridPos(0, 0)), &loaded);
    // The capacity was cleared with the pool, so it must have been rebuilt from the type and level
    // of the loaded buildings, here 1.18 for a farm at level 4.
    EXPECT_DOUBLE_EQ(ResourcePool::RevenuesCapacityOriginal()["food"].amount, food);
    EXPECT_DOUBLE_EQ(ResourcePool::RevenuesCapacity()["food"].amount, food);
    EXPECT_EQ(ResourcePool::RevenuesCapacity()["planks"].amount, 2.0);
    EXPECT_EQ(ResourcePool::ExpensesCapacity()["lumber"].amount, 4.0);
    EXPECT_EQ(Asset("lumber"), 5.0); // nothing charged

    // Layout: collection flag and count, then type, level, x, y, z per building.
    std::stringstream again;
    Buildings::Save(again);
    EXPECT_EQ(again.str(), bytes);
    // The length is given explicitly because the text begins with a zero byte, which would
    // otherwise end it. The first byte is the flag and the next four are the count of 2, lowest
    // byte first.
    EXPECT_EQ(bytes.substr(0, 5), std::string("\0\2\0\0\0", 5));

    // A damaged record (unknown type, absurd level) fails the load instead of crashing or replaying for ages.
    std::stringstream unknown;
    // Writes a collection of one record by hand. The number in the vector is not used; it only
    // makes the count 1.
    Corvex::Serialization::Serializer::SerializeCollection(unknown, std::vector<int>{1}, [](std::ostream& s, int) {
        Corvex::Serialization::Serializer::Serialize(s, std::string("castle"));
        // The values are level, x, y and z. Level 1 is valid, so the unknown type alone has to
        // make the load fail.
        for (int v : {1, 0, 0, 0}) Corvex::Serialization::Serializer::Serialize(s, std::int32_t{v});
    });
    EXPECT_THROW(Buildings::Load(unknown), std::runtime_error);
    std::stringstream huge;
    Corvex::Serialization::Serializer::SerializeCollection(huge, std::vector<int>{1}, [](std::ostream& s, int) {
        Corvex::Serialization::Serializer::Serialize(s, std::string("farm"));
        // The type is known this time and the level is the problem. Two billion still fits a
        // signed 32-bit integer, so it is read back unchanged and must be refused by a limit on
        // the level.
        for (int v : {2000000000, 0, 0, 0}) Corvex::Serialization::Serializer::Serialize(s, std::int32_t{v});
    });
    EXPECT_THROW(Buildings::Load(huge), std::runtime_error);
    EXPECT_EQ(Buildings::All().size(), 2u); // a failed load leaves the registry as it was
}
