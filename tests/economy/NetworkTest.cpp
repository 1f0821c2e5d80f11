/*
 * Works through resource flow over time with numbers small enough to check by hand. Stocks and
 * rates go into ResourcePool, Rebuild turns them into an evaluation, and ProgressTime advances it.
 * When an advance crosses a point of interest, a depletion or a modifier expiry, it is split there
 * and a new evaluation with new rates takes over. Rates set after the last Rebuild are not yet in
 * the evaluation, so tests rebuild before they read flows.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "economy/ResourceNetworkValues.h"

namespace {
// Fetches the current evaluation on every call, because a split inside ProgressTime replaces it.
ResourceNetworkValues& Flow() { return *ResourcePool::RealResourceFlow(); }
// The net rate, revenue minus expense, so it is negative while a stock is being drained.
double Gross(const std::string& type) { return Flow().GrossRevenues[type].amount; }

// Lumber 1/s feeding planks at 1/s (2 lumber each), with the given lumber in stock.
void LumberAndPlanks(double lumber) {
    ResourcePool::AddAsset(Stock("lumber", lumber));
    ResourcePool::AddRevenue(Stock("lumber", 1));
    ResourcePool::AddRevenue(Stock("planks", 1));
    ResourcePool::Rebuild();
}

ResourceModifierPtr Timed(float revenueBonus, float seconds) {
    auto mod = std::make_shared<ResourceModifier>();
    mod->name = "timed";
    mod->revenueBonus = revenueBonus;
    mod->efficiencyBonus = 0.0f;
    mod->remainingTime = seconds;
    return mod;
}
} // namespace

TEST_F(EconomyTest, WorkedExampleLumberAndPlanksOver150Seconds) {
    LumberAndPlanks(100);
    // Planks are the only end resource because lumber is consumed by them.
    EXPECT_EQ(Flow().EndResources().size(), 1u);
    EXPECT_EQ(Flow().EndResources()[0]->Type, "planks");
    EXPECT_EQ(Gross("planks"), 1.0);
    EXPECT_EQ(Gross("lumber"), -1.0);
    // Income over demand: 1 lumber a second against 2 wanted.
    EXPECT_EQ(float(Flow().Efficiencies.at("lumber")), 0.5f);
    // 100 in stock drained at 1 a second lasts 100 s.
    EXPECT_EQ(Flow().TimeToDepletion, (std::pair<std::string, double>{"lumber", 100.0}));
    EXPECT_EQ(Flow().TimeToPointOfInterest, (std::pair<POI, double>{POI::ResourceDepletion, 100.0}));
    const ResourceNetworkValues* before = &Flow();

    ResourcePool::ProgressTime(150);
    EXPECT_NE(&Flow(), before);
    EXPECT_EQ(Asset("lumber"), 0.0);
    // 100 s at full rate give 100 planks, then 50 s at half rate give 25.
    EXPECT_DOUBLE_EQ(Asset("planks"), 125.0);
    EXPECT_EQ(Flow().Revenues["planks"].amount, 0.5);
    // Half a plank a second uses 1 lumber, exactly what comes in, so the stock rests at zero.
    EXPECT_EQ(Flow().Expenses["lumber"].amount, 1.0);
    EXPECT_EQ(Gross("lumber"), 0.0);
    EXPECT_EQ(float(Flow().ProductivityValues.at("planks")), 0.5f);
    EXPECT_EQ(Flow().TimeToPointOfInterest.first, POI::None);
}

TEST_F(EconomyTest, NoConsumerMeansFullEfficiencyAndStockedComponentsNeverThrottle) {
    ResourcePool::AddAsset(Stock("lumber", 0.5));
    ResourcePool::AddRevenue(Stock("lumber", 0.1));
    ResourcePool::AddRevenue(Stock("planks", 3)); // demands 6 lumber/s from a stock of 0.5
    ResourcePool::AddRevenue(Stock("stone", 2));
    ResourcePool::Rebuild();
    EXPECT_EQ(float(Flow().Efficiencies.at("stone")), 1.0f);
    EXPECT_EQ(Gross("stone"), 2.0);
    // Any stock above zero lets the consumer run at full rate, even with an income of 0.1 against
    // a demand of 6.
    EXPECT_EQ(Flow().Revenues["planks"].amount, 3.0);
    // Productivity entries appear only for throttled consumers.
    EXPECT_TRUE(Flow().ProductivityValues.empty());
    // 0.1 - 3 * 2 = -5.9.
    EXPECT_DOUBLE_EQ(Gross("lumber"), -5.9);
}

TEST_F(EconomyTest, TwoConsumersOfAnEmptyComponentShareItByDemand) {
    // With no stock, the lumber income of 2 a second is all the two consumers can share.
    ResourcePool::AddAsset(Stock("lumber", 0));
    ResourcePool::AddRevenue(Stock("lumber", 2));
    ResourcePool::AddRevenue(Stock("planks", 1.5)); // 3 lumber/s
    ResourcePool::AddRevenue(Stock("boards", 1));   // 1 lumber/s
    ResourcePool::Rebuild();
    // 2 available over 3 + 1 wanted gives both the same factor of 0.5.
    EXPECT_EQ(float(Flow().ProductivityValues.at("planks")), 0.5f);
    EXPECT_EQ(float(Flow().ProductivityValues.at("boards")), 0.5f);
    EXPECT_EQ(Flow().Revenues["planks"].amount, 0.75); // 1.5 lumber/s
    EXPECT_EQ(Flow().Revenues["boards"].amount, 0.5);  // 0.5 lumber/s
    EXPECT_EQ(Flow().Expenses["lumber"].amount, 2.0);
    EXPECT_EQ(Gross("lumber"), 0.0);
    // The key is the resource's address in the current table, so it has to come from GetData and
    // not from the original list.
    const auto& consumers = Flow().Dependents.at(ResourcesData::GetData("lumber"));
    ASSERT_EQ(consumers.size(), 2u);
    EXPECT_EQ(consumers[0]->Type, "planks"); // table order
}

TEST_F(EconomyTest, TinyNetFlowsAndTinyStocksBecomeZero) {
    ResourcePool::AddAsset(Stock("stone", 0.00015));
    // Small negative stocks are cleared as well. The cut-off lies between 0.00019 and the 0.00025
    // that lumber keeps.
    ResourcePool::AddAsset(Stock("food", -0.00019));
    ResourcePool::AddAsset(Stock("lumber", 0.00025));
    ResourcePool::AddRevenue(Stock("stone", 0.0001));
    ResourcePool::Rebuild();
    // A net rate of 0.0001 counts as standing still, so the stock doesn't creep.
    EXPECT_EQ(Gross("stone"), 0.0);
    EXPECT_EQ(Asset("stone"), 0.0);
    EXPECT_EQ(Asset("food"), 0.0);
    EXPECT_EQ(Asset("lumber"), 0.00025);
}

TEST_F(EconomyTest, DepletionWinsATieWithAModifierExpiry) {
    LumberAndPlanks(100);
    ResourcePool::AddRevenue(Stock("stone", 1));
    ResourcePool::AddBonus("stone", Timed(1.0f, 100.0f));
    ResourcePool::Rebuild();
    // Both fall at 100 s: the lumber drains at 1 a second and the bonus has 100 s left.
    EXPECT_EQ(Flow().TimeToPointOfInterest, (std::pair<POI, double>{POI::ResourceDepletion, 100.0}));
    // Changed directly on the modifier, so only the Rebuild below brings it into the evaluation.
    ResourcePool::Modifiers().GetModifiers("stone")->front()->remainingTime = 99.0f;
    ResourcePool::Rebuild();
    EXPECT_EQ(Flow().TimeToPointOfInterest, (std::pair<POI, double>{POI::ModifierExpiration, 99.0}));
}

TEST_F(EconomyTest, AdvanceEndingNextToTheDepletionSnapsToItThenSplitsAtOnce) {
    LumberAndPlanks(100);
    const ResourceNetworkValues* first = &Flow();
    // Ends 0.00005 s past the depletion, close enough to be pulled back to it. Lumber lands on
    // exactly 0 and no new evaluation is needed yet.
    ResourcePool::ProgressTime(100.00005);
    EXPECT_EQ(&Flow(), first); // no split
    EXPECT_EQ(Flow().SecondsElapsed(), 100.0);
    EXPECT_EQ(Asset("lumber"), 0.0);
    EXPECT_EQ(Asset("planks"), 100.0);

    // Starts on the depletion itself, so the split comes first and all 10 s run at half rate,
    // adding 5 planks.
    ResourcePool::ProgressTime(10);
    EXPECT_NE(&Flow(), first);
    EXPECT_EQ(Flow().Revenues["planks"].amount, 0.5);
    EXPECT_DOUBLE_EQ(Asset("planks"), 105.0);
    EXPECT_EQ(Asset("lumber"), 0.0);
}

TEST_F(EconomyTest, FreshEvaluationWithNothingDepletingDoesNotMoveBelowTheSnapWindow) {
    ResourcePool::AddAsset(Stock("stone", 1));
    ResourcePool::AddRevenue(Stock("stone", 1));
    ResourcePool::Rebuild();
    // Too short a step to register, so neither the clock nor the stock moves.
    ResourcePool::ProgressTime(0.00005);
    EXPECT_EQ(Flow().SecondsElapsed(), 0.0);
    EXPECT_EQ(Asset("stone"), 1.0);
    ResourcePool::ProgressTime(1);
    EXPECT_EQ(Asset("stone"), 2.0); // the snapped 0.00005 s are not carried over
}

TEST_F(EconomyTest, EmptyAssetsGiveAnEvaluationWithoutFlowsThatStillAdvancesModifiers) {
    auto mod = Timed(1.0f, 5.0f);
    ResourcePool::AddBonus("food", mod);
    // Nothing is held, so there are no flows, but the modifier's clock still loses 2 of its 5 s.
    ResourcePool::ProgressTime(2);
    EXPECT_FALSE(Flow().HasFlows());
    EXPECT_EQ(mod->remainingTime, 3.0f);
    EXPECT_EQ(ResourcePool::Assets().Count(), 0u);
}

TEST_F(EconomyTest, TenHourAdvanceRunsAtFullRateForAnHourThenThrottled) {
    LumberAndPlanks(3600);
    const auto built = ResourceNetworkValues::EvaluationsBuilt;
    ResourcePool::ProgressTime(10 * 3600.0);
    EXPECT_EQ(ResourceNetworkValues::EvaluationsBuilt - built, 1u); // one per point of interest
    EXPECT_EQ(Asset("lumber"), 0.0);
    // Net lumber is -1 a second, so 3600 last one hour and give 3600 planks. Nine hours at half
    // rate add 16200.
    EXPECT_DOUBLE_EQ(Asset("planks"), 3600.0 + 0.5 * 9 * 3600.0);
}

TEST_F(EconomyTest, SplitChargesTimedModifiersOnlyOnce) {
    LumberAndPlanks(1000);
    ResourcePool::AddRevenue(Stock("stone", 1));
    auto mod = Timed(1.0f, 3000.0f);
    ResourcePool::AddBonus("stone", mod);
    ResourcePool::Rebuild();
    // Lumber runs out at 1000 s, so this advance is split into 1000 s and 0.5 s.
    ResourcePool::ProgressTime(1000.5);
    EXPECT_EQ(Asset("lumber"), 0.0);
    // The two parts together take 1000.5 s off the bonus. Charging the whole advance in both parts
    // would take far more.
    EXPECT_NEAR(mod->remainingTime, 1999.5f, 0.01f);
    // The bonus holds throughout, so stone comes in at 2 a second for 1000.5 s.
    EXPECT_NEAR(Asset("stone"), 2001.0, 1e-6);
}

TEST_F(EconomyTest, ExpiryBeforeADepletionIsNeverSnappedOver) {
    LumberAndPlanks(100);
    ResourcePool::AddRevenue(Stock("stone", 1));
    ResourcePool::AddAsset(Stock("stone", 0));
    ResourcePool::AddBonus("stone", Timed(1.0f, 50.0f));
    ResourcePool::Rebuild();
    // The rest of the test means nothing unless the expiry comes first, hence ASSERT.
    ASSERT_EQ(Flow().TimeToPointOfInterest, (std::pair<POI, double>{POI::ModifierExpiration, 50.0}));
    // The end lies within snapping distance of the depletion, but the expiry at 50 s has to be
    // handled before that.
    ResourcePool::ProgressTime(100.00005);
    // The bonus ended at 50 s; the second evaluation snapped to its depletion at 100 s.
    EXPECT_NEAR(Asset("stone"), 2 * 50.0 + 50.0, 1e-9);
    EXPECT_NEAR(Asset("lumber"), 0.0, 1e-9);
    double lumber = Asset("lumber"), planks = Asset("planks"), stone = Asset("stone");
    // Goes on past the depletion to show that lumber never sinks below zero by more than rounding
    // and the other stocks keep growing.
    for (int i = 0; i < 5; ++i) {
        ResourcePool::ProgressTime(20);
        EXPECT_GE(Asset("lumber"), lumber - 1e-9);
        EXPECT_GT(Asset("planks"), planks);
        EXPECT_GT(Asset("stone"), stone);
        lumber = Asset("lumber"), planks = Asset("planks"), stone = Asset("stone");
    }
    EXPECT_EQ(Flow().Revenues["planks"].amount, 0.5);
}

TEST_F(EconomyTest, ComponentOfAnUnheldModifiedResourceKeepsAccumulating) {
    ResourcePool::AddAsset(Stock("lumber", 10));
    ResourcePool::AddRevenue(Stock("lumber", 1));
    // An efficiency research completed before planks are held leaves a zero lumber expense entry.
    auto research = std::make_shared<ResourceModifier>();
    research->perpetual = true;
    research->revenueBonus = 0.0f;
    research->efficiencyBonus = 0.25f;
    ResourcePool::AddBonus("planks", research);
    // Confirms the setup: lumber must be listed as an expense, although nothing is making planks.
    ASSERT_TRUE(ResourcePool::ExpensesCapacity().Contains("lumber"));
    ResourcePool::Rebuild();
    ResourcePool::ProgressTime(10);
    // A listed expense of zero must not count as a consumer: 10 + 10 * 1 = 20.
    EXPECT_EQ(Asset("lumber"), 20.0);
    EXPECT_EQ(Gross("lumber"), 1.0);
}

TEST_F(EconomyTest, ConsumptionChainThrottlesThroughSeveralLevels) {
    // workers eat food; an empty food stock with a small farm limits the homes.
    ResourcePool::AddAsset(Stock("food", 0));
    ResourcePool::AddRevenue(Stock("food", 1));
    ResourcePool::AddRevenue(Stock("workers", 4));
    ResourcePool::Rebuild();
    // 4 homes' worth of workers want 4 food a second and get 1, so the rate is 4 * 0.25 = 1.
    EXPECT_EQ(Flow().Revenues["workers"].amount, 1.0);
    EXPECT_EQ(float(Flow().ProductivityValues.at("workers")), 0.25f);
    EXPECT_EQ(Gross("food"), 0.0);
    ResourcePool::ProgressTime(8);
    // 8 s at the throttled rate of 1 a second, with all the food eaten as it arrives.
    EXPECT_DOUBLE_EQ(Asset("workers"), 8.0);
    EXPECT_EQ(Asset("food"), 0.0);
}

TEST_F(EconomyTest, ComponentsDiscoveredByAnEvaluationAreNotExaminedInTheSamePass) {
    // glue (later in the table) is a component of held paint and has a component of its own.
    UseTable(R"({ "resources": [
      { "type": "paint", "name": "Paint", "value": 1, "components": [ { "type": "glue", "amount": 1 } ] },
      { "type": "glue", "name": "Glue", "value": 1, "components": [ { "type": "resin", "amount": 1 } ] },
      { "type": "resin", "name": "Resin", "value": 1 } ] })");
    std::vector<std::string> discovered;
    // Records the types in the order they are announced, which the checks below compare exactly.
    ResourcePool::ResourceDiscoveredEvent.Add(this, [&](const std::string& t) { discovered.push_back(t); });
    ResourcePool::AddAsset(Stock("paint", 1));
    ResourcePool::Rebuild();
    // Glue is found through paint, but its own component resin has to wait.
    EXPECT_EQ(discovered, (std::vector<std::string>{"paint", "glue"}));
    // Glue is known by now, so this pass looks at its components and finds resin. A chain is
    // uncovered one level per evaluation.
    ResourcePool::Rebuild();
    EXPECT_EQ(discovered, (std::vector<std::string>{"paint", "glue", "resin"}));
}
