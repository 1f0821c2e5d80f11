/*
 * Exercises the static ResourcePool: what is held, which revenues and expenses are declared, and
 * how an advance in time turns them into income. Declared capacities sit in the "Original" piles
 * and their modified counterparts beside them; Rebuild or ProgressTime evaluates the network from
 * there. Local lambdas subscribed to the pool's events record what it reports. All tests work on
 * the same static pool through the EconomyTest fixture.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "economy/ResourceNetworkValues.h"

TEST_F(EconomyTest, CanAffordCountsOnlyWholeUnitsOfHeldTypes) {
    ResourcePool::AddAsset(Stock("food", 10.9));
    EXPECT_TRUE(ResourcePool::CanAfford(Stock("food", 10)));
    // The held 10.9 counts as 10 whole units, which covers a price of 10 but not 10.5, although
    // the raw amount would.
    EXPECT_FALSE(ResourcePool::CanAfford(Stock("food", 10.5)));
    ResourcePool::Assets().Set("food", Stock("food", 9.99));
    EXPECT_FALSE(ResourcePool::CanAfford(Stock("food", 10)));
    EXPECT_FALSE(ResourcePool::CanAfford(Stock("stone", 0))); // never held
    EXPECT_TRUE(ResourcePool::CanAfford(std::vector<Stock>{}));
    EXPECT_TRUE(ResourcePool::CanAfford({Stock("food", 9)}));
    // One type without an entry fails the whole list, even at a price of zero, while an empty list
    // is affordable.
    EXPECT_FALSE(ResourcePool::CanAfford({Stock("food", 9), Stock("stone", 0)}));
}

TEST_F(EconomyTest, AddAssetRaisesDiscoveryOnlyForNewTypes) {
    std::vector<std::string> discovered;
    ResourcePool::ResourceDiscoveredEvent.Add(this, [&](const std::string& t) { discovered.push_back(t); });
    ResourcePool::AddAsset(Stock("stone", 0));
    // The entry exists by now, so its zero amount does not make the type new again and no second
    // event is raised.
    ResourcePool::AddAsset(Stock("stone", 0));
    ResourcePool::SubtractAsset(Stock("lumber", 5)); // no entry: untouched
    // Subtracting has no floor at zero: the existing entry goes from 0 to -5.
    ResourcePool::SubtractAsset(Stock("stone", 5));
    EXPECT_EQ(discovered, std::vector<std::string>{"stone"});
    EXPECT_FALSE(ResourcePool::Contains("lumber"));
    EXPECT_EQ(Asset("stone"), -5.0);
}

TEST_F(EconomyTest, RevenuesDeclareComponentExpensesAndSubtractNeverMoreThanDeclared) {
    ResourcePool::AddRevenue(Stock("planks", 3));
    EXPECT_TRUE(ResourcePool::Contains("planks"));
    EXPECT_FALSE(ResourcePool::Contains("lumber")); // the network adds components
    // Each plank takes 2 lumber, so a revenue of 3 planks declares an expense of 6.
    EXPECT_EQ(ResourcePool::ExpensesCapacityOriginal()["lumber"].amount, 6.0);
    EXPECT_EQ(ResourcePool::RevenuesCapacity()["planks"].amount, 3.0);
    EXPECT_EQ(ResourcePool::ExpensesCapacity()["lumber"].amount, 6.0);

    // Only the declared 3 can be taken back, and the lumber expense shrinks by the matching 6.
    // Taking all 5 would leave -2 planks and -4 lumber.
    ResourcePool::SubtractRevenue(Stock("planks", 5));
    EXPECT_EQ(ResourcePool::RevenuesCapacityOriginal()["planks"].amount, 0.0);
    EXPECT_EQ(ResourcePool::ExpensesCapacityOriginal()["lumber"].amount, 0.0);
    EXPECT_EQ(ResourcePool::RevenuesCapacity()["planks"].amount, 0.0);
    EXPECT_EQ(ResourcePool::ExpensesCapacity()["lumber"].amount, 0.0);

    ResourcePool::AddExpense(Stock("stone", 2));
    EXPECT_TRUE(ResourcePool::Contains("stone"));
    EXPECT_EQ(ResourcePool::ExpensesCapacityOriginal()["stone"].amount, 2.0);
    EXPECT_FALSE(ResourcePool::ExpensesCapacity().Contains("stone"));
    EXPECT_THROW(ResourcePool::AddRevenue(Stock("unobtainium", 1)), std::out_of_range);
}

TEST_F(EconomyTest, IncomeHoldsTheChangeOfEveryAssetDuringTheAdvance) {
    ResourcePool::AddAsset(Stock("stone", 7));
    // Keeping the address as well as the entries shows that listeners get the pool's own income
    // pile, not a temporary one.
    const StockPile* seen = nullptr;
    std::vector<Stock> entries;
    ResourcePool::IncomeEvent.Add(this, [&](const StockPile& income) {
        seen = &income;
        entries.assign(income.begin(), income.end());
    });
    ResourcePool::ProgressTime(1.0);
    ASSERT_EQ(entries.size(), 1u);
    // An asset that did not change is still listed, with a zero.
    EXPECT_EQ(entries[0], Stock("stone", 0));
    EXPECT_EQ(seen, &ResourcePool::Income());

    ResourcePool::AddAsset(Stock("lumber", 100));
    ResourcePool::AddRevenue(Stock("planks", 1));
    ResourcePool::Rebuild();
    ResourcePool::ProgressTime(2.5);
    // One plank per unit of time over 2.5 gives 2.5, and at 2 lumber each that uses 5 of the 100
    // held.
    EXPECT_DOUBLE_EQ(ResourcePool::Income()["planks"].amount, 2.5);
    EXPECT_DOUBLE_EQ(ResourcePool::Income()["lumber"].amount, -5.0);
    EXPECT_EQ(ResourcePool::Income()["stone"].amount, 0.0);
}

TEST_F(EconomyTest, NetworkChangedFiresForEveryInstalledEvaluationAndClearAllResets) {
    int changes = 0;
    ResourcePool::ResourceNetworkChanged.Add(this, [&](const GameLoopEventArgs&) { ++changes; });
    ResourcePool::AddAsset(Stock("food", 1));
    ResourcePool::ProgressTime(0.1); // builds the first evaluation
    ResourcePool::Rebuild();
    // One change comes from the first advance and one from Rebuild; installing a null flow below
    // adds none.
    EXPECT_EQ(changes, 2);
    ResourcePool::SetRealResourceFlow(nullptr);
    EXPECT_EQ(changes, 2);

    ResourcePool::ClearAll();
    EXPECT_EQ(ResourcePool::RealResourceFlow(), nullptr);
    EXPECT_EQ(ResourcePool::Assets().Count(), 0u);
    // ClearAll drops the subscriptions too, so a listener has to subscribe again afterwards.
    EXPECT_FALSE(ResourcePool::ResourceNetworkChanged.HasHandlers());
    EXPECT_EQ(ResourcePool::Income().Count(), 0u);
}

TEST_F(EconomyTest, DataCopyCopiesPilesAndModifiers) {
    ResourcePool::AddAsset(Stock("food", 3));
    ResourcePool::AddRevenue(Stock("food", 2));
    auto mod = std::make_shared<ResourceModifier>();
    mod->remainingTime = 10;
    ResourcePool::AddBonus("food", mod);
    // Taken before the second AddAsset, so the copy must stay at 3 while the pool goes on to 6.
    ResourcePool::Data copy(ResourcePool::DataModel());
    ResourcePool::AddAsset(Stock("food", 3));
    EXPECT_EQ(copy.Assets["food"].amount, 3.0);
    EXPECT_EQ(copy.Assets.Name(), "Assets");
    EXPECT_EQ(copy.RevenuesCapacity["food"].amount, 2.0);
    // A modifier with its bonuses left at their defaults doubles the declared 2 to 4.
    EXPECT_EQ(copy.Modifiers->ModRevenuesCapacity["food"].amount, 4.0);
    ASSERT_NE(copy.Modifiers->GetModifiers("food"), nullptr);
    EXPECT_NE(copy.Modifiers->GetModifiers("food")->front(), mod); // its own copy
    EXPECT_EQ(copy.Modifiers->GetModifiers("food")->front()->remainingTime, 10.0f);
}
