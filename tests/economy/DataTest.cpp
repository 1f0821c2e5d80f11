/*
 * Checks the shipped resource, building and research tables as data: names are unique, references
 * resolve, and the economy can be played from the opening stock up to the launch pad. The fixture
 * reloads resources and buildings before each test, while the research test loads its own table.
 * Most tests only read those tables. The last one also drives the shared ResourcePool through an
 * opening and eight idle hours, so it clears the pool before and after itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "core/DesignerData.h"
#include "economy/BuildingsData.h"
#include "economy/ResourceNetworkValues.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"
#include "progression/ResearchesData.h"

namespace {
// The shipped tables, loaded from data/ as the game does at start-up.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResourcesData::LoadFromFile(DesignerData::File("resources.json"));
        BuildingsData::LoadFromFile(DesignerData::File("buildings.json"));
    }
    // Looks only at a building's first process, and returns the first match in table order or
    // nullptr when nothing makes the resource. The uniqueness test is what makes that first match
    // the only one.
    static const Building::Data* Producer(const std::string& resource) {
        for (const Building::Data& b : BuildingsData::BuildingTypes())
            if (!b.ResourceProcesses.empty() && b.ResourceProcesses[0].resource == resource) return &b;
        return nullptr;
    }
};
} // namespace

TEST_F(DataTest, ResourcesAreUniqueAcyclicAndComplete) {
    const auto& list = ResourcesData::ResourceListOriginal();
    EXPECT_LE(list.size(), static_cast<std::size_t>(ResourcesData::MaxResources));
    std::set<std::string> types;
    for (const Resource& r : list) {
        // insert reports false in second when the type was already there, so this line catches
        // duplicates.
        EXPECT_TRUE(types.insert(r.Type).second) << r.Type;
        EXPECT_FALSE(r.DisplayName.empty()) << r.Type;
        EXPECT_GT(r.Value, 0.0f) << r.Type;
    }
    for (const char* named : {"workers", "food", "lumber", "planks", "stone", "iron", "coal", "steel", "cement",
                              "concrete", "copper", "gold", "oil", "plastic", "microchip"})
        EXPECT_TRUE(types.count(named)) << named;

    // No resource is its own component, directly or through others.
    std::function<bool(const std::string&, const std::string&, int)> reaches =
        [&](const std::string& from, const std::string& target, int depth) {
            // A chain longer than the largest allowed table must repeat a resource. Without this
            // stop, a loop that doesn't pass through the target would recurse forever. Returning
            // true makes it count as a cycle.
            if (depth > ResourcesData::MaxResources) return true;
            for (const Stock& c : ResourcesData::GetDataOriginal(from)->Components) {
                EXPECT_TRUE(types.count(c.resource)) << from << " -> " << c.resource;
                // An unknown component has been reported just above. Going on would look it up and
                // dereference the result in the next call.
                if (!types.count(c.resource)) continue;
                if (c.resource == target || reaches(c.resource, target, depth + 1)) return true;
            }
            return false;
        };
    for (const Resource& r : list) EXPECT_FALSE(reaches(r.Type, r.Type, 0)) << r.Type;

    // Homes turn food into workers, so the work force has an upkeep.
    const Resource* workers = ResourcesData::GetDataOriginal("workers");
    // ASSERT, because the next line reads the first component.
    ASSERT_FALSE(workers->Components.empty());
    EXPECT_EQ(workers->Components[0].resource, "food");
}

TEST_F(DataTest, BuildingsAreUniqueOnePerProductAndStandOnTerrainTheWorldHas) {
    const std::set<std::string> terrains{"grass", "sand", "dirt", "stone", "ocean"};
    const std::set<std::string> features{"", "forest", "mountain", "deposit", "ocean deposit"};
    std::set<std::string> types;
    // Counts the buildings per product, for the check after the loop.
    std::map<std::string, int> producers;
    for (const Building::Data& b : BuildingsData::BuildingTypes()) {
        EXPECT_TRUE(types.insert(b.Type).second) << "duplicate building type " << b.Type;
        EXPECT_FALSE(b.Name.empty()) << b.Type;
        EXPECT_FALSE(b.Description.empty()) << b.Type;
        EXPECT_FALSE(b.ResourceCost.empty()) << b.Type;
        // The launch pad is the one building free to have no product. For the others exactly one
        // is required, which is why other tests can read just the first process.
        if (b.Type != "launch pad") {
            EXPECT_EQ(b.ResourceProcesses.size(), 1u) << b.Type;
        }
        for (const Stock& p : b.ResourceProcesses) {
            ++producers[p.resource];
            EXPECT_GT(p.amount, 0.0) << b.Type;
        }
        for (const std::string& t : b.canBuildOnType) EXPECT_TRUE(terrains.count(t)) << b.Type << " on " << t;
        for (const std::string& f : b.mustBuildOnFeature) EXPECT_TRUE(features.count(f)) << b.Type << " on " << f;
        for (const std::string& x : b.UpgradeExcluded) EXPECT_NE(ResourcesData::GetDataOriginal(x), nullptr) << x;
        EXPECT_GT(b.FirstUpgradePercent, 0.0f) << b.Type;
        EXPECT_GE(b.CostExponentialFactor, 1.0f) << b.Type;
    }
    for (const char* named : {"farm", "city", "quarry", "ironworks", "gold", "cement", "launch pad"})
        EXPECT_TRUE(types.count(named)) << named;
    // The subscript yields 0 for a resource no building makes, so a missing producer fails here
    // just as a second one does.
    for (const Resource& r : ResourcesData::ResourceListOriginal())
        EXPECT_EQ(producers[r.Type], 1) << "buildings producing " << r.Type;
}

TEST_F(DataTest, ResearchPrerequisitesExistWhenTheResearchTableIsPresent) {
    const auto file = DesignerData::File("researches.json");
    // Without the file the test is skipped rather than failed.
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no researches.json yet; data/README.md lists the types";
    ResearchesData::LoadFromFile(file);
    for (const Building::Data& b : BuildingsData::BuildingTypes())
        for (const std::string& p : b.prerequisites)
            EXPECT_NE(ResearchesData::GetData(p), nullptr) << b.Type << ": " << p;
}

TEST_F(DataTest, LaunchPadIsReachableFromANewGameTierByTier) {
    // The opening stock. The idle-hours test at the end uses the same amounts.
    const std::map<std::string, double> start{{"workers", 250}, {"food", 8000}, {"lumber", 7000}};
    const Building::Data* farm = BuildingsData::GetData("farm");
    ASSERT_NE(farm, nullptr);
    for (const Stock& c : farm->ResourceCost) {
        // ASSERT, since at() on the next line would throw for a resource missing from the opening
        // stock.
        ASSERT_TRUE(start.count(c.resource)) << c.resource;
        EXPECT_LE(c.amount, start.at(c.resource)) << "first farm affordable: " << c.resource;
    }

    // A resource becomes obtainable once a building for it can be paid for with obtainable resources
    // and its components are obtainable. Every tier then needs the one before.
    std::set<std::string> obtainable;
    // Opening resources count as obtainable but get no tier, which later reads as tier 0.
    for (const auto& [type, amount] : start) obtainable.insert(type);
    std::map<std::string, int> tier;
    bool grew = true;
    // Each further round needs at least one gain in the round before, and resources are finite, so
    // the loop ends.
    for (int round = 1; grew; ++round) {
        grew = false;
        // Gains are held back until the round is over. Inserted at once, they could unlock later
        // buildings in the same round, and tiers would depend on table order.
        std::vector<std::string> gained;
        for (const Building::Data& b : BuildingsData::BuildingTypes()) {
            if (b.ResourceProcesses.empty() || obtainable.count(b.ResourceProcesses[0].resource)) continue;
            // Only the kinds of resource matter here. Amounts and research prerequisites are not
            // looked at.
            bool ok = true;
            for (const Stock& c : b.ResourceCost) ok = ok && obtainable.count(c.resource);
            for (const Stock& c : ResourcesData::GetDataOriginal(b.ResourceProcesses[0].resource)->Components)
                ok = ok && obtainable.count(c.resource);
            if (ok) gained.push_back(b.ResourceProcesses[0].resource);
        }
        for (const std::string& g : gained) {
            obtainable.insert(g);
            tier[g] = round;
            grew = true;
        }
    }
    for (const Resource& r : ResourcesData::ResourceListOriginal()) EXPECT_TRUE(obtainable.count(r.Type)) << r.Type;

    const Building::Data* pad = BuildingsData::GetData("launch pad");
    ASSERT_NE(pad, nullptr);
    EXPECT_FALSE(pad->prerequisites.empty());
    int deepest = 0;
    for (const Stock& c : pad->ResourceCost) {
        EXPECT_TRUE(obtainable.count(c.resource)) << "launch pad cost " << c.resource;
        EXPECT_NE(Producer(c.resource), nullptr) << c.resource;
        // A cost paid in an opening resource gives 0 and leaves the maximum alone.
        deepest = std::max(deepest, tier[c.resource]);
    }
    // The top of every chain: every resource's highest tier is paid for by the pad directly or through it.
    for (const char* top : {"planks", "concrete", "steel", "microchip"}) {
        bool inCost = false;
        for (const Stock& c : pad->ResourceCost) inCost = inCost || c.resource == top;
        EXPECT_TRUE(inCost) << top;
    }
    int highest = 0;
    for (const auto& [type, t] : tier) highest = std::max(highest, t);
    // deepest can't exceed highest, so equality means the pad costs at least one resource from the
    // last tier reached.
    EXPECT_EQ(deepest, highest);
}

TEST_F(DataTest, OpeningEconomyRunsIdleHoursInAFewEvaluations) {
    ResourceModifiers::log = false;
    ResourcePool::ClearAll();
    for (const auto& [type, amount] :
         {std::pair<const char*, double>{"workers", 250}, {"food", 8000}, {"lumber", 7000}})
        ResourcePool::AddAsset(Stock(type, amount));
    // Buys the buildings in turn: the cost leaves the stock and the product joins the income. Two
    // sawmills are meant, so the name is listed twice.
    for (const char* type : {"farm", "city", "sawmill", "sawmill"}) {
        const Building::Data* b = BuildingsData::GetData(type);
        ResourcePool::SubtractAsset(b->ResourceCost);
        ResourcePool::AddRevenue(b->ResourceProcesses);
    }
    // Checked before time passes, while a negative stock can only come from the purchases.
    for (const Stock& s : ResourcePool::Assets()) EXPECT_GE(s.amount, 0.0) << "opening unaffordable: " << s.resource;
    ResourcePool::Rebuild();
    // Read after Rebuild, so only evaluations made while time advances are counted.
    const auto built = ResourceNetworkValues::EvaluationsBuilt;
    ResourcePool::ProgressTime(8 * 3600.0);
    // The single new evaluation is the one that takes over when the lumber runs out. The remaining
    // hours need no further one.
    EXPECT_EQ(ResourceNetworkValues::EvaluationsBuilt - built, 1u);
    // Two sawmills eat the 1000 lumber left in 500 s and then stand still; homes and the farm run on.
    EXPECT_EQ(ResourcePool::Assets()["lumber"].amount, 0.0);
    EXPECT_NEAR(ResourcePool::Assets()["planks"].amount, 500.0, 1e-6);
    // Costs took 50 and 120 workers, leaving 80. At 0.5 a second over 28800 s another 14400
    // arrive, 14480 in all.
    EXPECT_NEAR(ResourcePool::Assets()["workers"].amount, 250.0 - 50 - 120 + 8 * 3600.0 * 0.5, 1e-6);
    // 7500 food is left after the purchases, and 1.5 a second is what remains once the homes have
    // eaten: 7500 + 43200 = 50700.
    EXPECT_NEAR(ResourcePool::Assets()["food"].amount, 8000.0 - 500 + 8 * 3600.0 * 1.5, 1e-6);
    for (const Stock& s : ResourcePool::Assets()) EXPECT_GE(s.amount, 0.0) << s.resource;
    ResourcePool::ClearAll();
    ResourceModifiers::log = true;
}
