/*
 * Pins down how timed and perpetual modifiers change the pool's capacity rates and the component
 * amounts of resources. Bonuses go in either straight through ResourceModifiers or through
 * ResourcePool::AddBonus, and the effect is read back from the capacity lists or the resource
 * table. The fixture installs a small table and an empty pool for each test, so the expected
 * numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"

namespace {
// An empty white list makes the efficiency bonus apply to every component. The modifier is shared,
// so a test keeping the pointer sees its remaining time run down.
ResourceModifierPtr Bonus(float revenue, float efficiency, float seconds, std::vector<std::string> whiteList = {}) {
    auto mod = std::make_shared<ResourceModifier>();
    mod->name = "bonus";
    mod->revenueBonus = revenue;
    mod->efficiencyBonus = efficiency;
    mod->remainingTime = seconds;
    mod->efficiencyWhiteList = std::move(whiteList);
    return mod;
}
} // namespace

TEST_F(EconomyTest, RevenueBonusesAddToTheBaseAndTheLastRemovalRestoresItExactly) {
    ResourcePool::AddRevenue(Stock("planks", 2));
    ResourceModifiers& mods = ResourcePool::Modifiers();
    auto first = Bonus(1.0f, 0.0f, 100);
    auto second = Bonus(0.5f, 0.0f, 100);
    // A lambda, so each check reads the current rate instead of a value captured once.
    auto revenue = [] { return ResourcePool::RevenuesCapacity()["planks"].amount; };
    auto lumber = [] { return ResourcePool::ExpensesCapacity()["lumber"].amount; };

    mods.ApplyModifier("planks", first);
    // 2 * (1 + 1.0) = 4 planks, which at 2 lumber each need 8 lumber.
    EXPECT_EQ(revenue(), 4.0);
    EXPECT_EQ(lumber(), 8.0);
    mods.ApplyModifier("planks", second);
    // Bonuses are summed before multiplying: 2 * (1 + 1.0 + 0.5) = 5, where compounding would give
    // 6.
    EXPECT_EQ(revenue(), 5.0);
    EXPECT_EQ(lumber(), 10.0);
    mods.RemoveModifier("planks", first);
    // 2 * (1 + 0.5) = 3, so removal works from the base rate and order of removal doesn't matter.
    EXPECT_EQ(revenue(), 3.0);
    EXPECT_EQ(lumber(), 6.0);
    mods.RemoveModifier("planks", second);
    EXPECT_EQ(revenue(), 2.0);
    EXPECT_EQ(lumber(), 4.0);
    EXPECT_NE(mods.GetModifiers("planks"), nullptr); // the empty list stays
    EXPECT_TRUE(mods.GetModifiers("planks")->empty());

    // More base revenue later picks up the active bonuses.
    mods.ApplyModifier("planks", first);
    ResourcePool::AddRevenue(Stock("planks", 1));
    // The new base of 3 is doubled as a whole: 3 * (1 + 1.0) = 6.
    EXPECT_EQ(revenue(), 6.0);
    EXPECT_EQ(lumber(), 12.0);
    ResourcePool::SubtractRevenue(Stock("planks", 1));
    EXPECT_EQ(revenue(), 4.0);
}

TEST_F(EconomyTest, EfficiencyBonusShrinksOnlyWhiteListedComponents) {
    // Needs two components, one on the white list and one off it, which the fixture's planks don't
    // have.
    UseTable(R"({ "resources": [
      { "type": "lumber", "name": "Lumber", "value": 1 }, { "type": "stone", "name": "Stone", "value": 1 },
      { "type": "planks", "name": "Planks", "value": 3,
        "components": [ { "type": "lumber", "amount": 2 }, { "type": "stone", "amount": 1 } ] } ] })");
    ResourcePool::AddRevenue(Stock("planks", 4));
    auto mod = Bonus(0.0f, 0.5f, 60, {"lumber"});
    ResourcePool::AddBonus("planks", mod);
    const Resource* planks = ResourcesData::GetData("planks");
    // Lumber per plank falls to 2 * (1 - 0.5) = 1, while stone stays at 1.
    EXPECT_EQ(planks->Components[0].amount, 1.0);
    EXPECT_EQ(planks->Components[1].amount, 1.0);
    // The original table keeps its amounts, so there is a base to return to.
    EXPECT_EQ(ResourcesData::GetDataOriginal("planks")->Components[0].amount, 2.0);
    // 4 planks at 1 lumber each. The saving lowers expenses and leaves planks revenue at 4.
    EXPECT_EQ(ResourcePool::ExpensesCapacity()["lumber"].amount, 4.0);
    EXPECT_EQ(ResourcePool::ExpensesCapacity()["stone"].amount, 4.0);
    EXPECT_EQ(ResourcePool::RevenuesCapacity()["planks"].amount, 4.0);

    ResourcePool::Modifiers().ProgressTime(60);
    // The same pointer now shows 2 again, so expiry restores the entry in place.
    EXPECT_EQ(planks->Components[0].amount, 2.0);
    EXPECT_EQ(ResourcePool::ExpensesCapacity()["lumber"].amount, 8.0);

    auto all = Bonus(0.0f, 0.25f, 60);
    ResourcePool::AddBonus("planks", all);
    EXPECT_EQ(planks->Components[0].amount, 1.5);
    EXPECT_EQ(planks->Components[1].amount, 0.75);
}

TEST_F(EconomyTest, SameModifierTwiceIsListedOnceButAppliedTwice) {
    ResourcePool::AddRevenue(Stock("food", 2));
    auto mod = Bonus(1.0f, 0.0f, 100);
    ResourcePool::AddBonus("food", mod);
    ResourcePool::AddBonus("food", mod);
    EXPECT_EQ(ResourcePool::Modifiers().GetModifiers("food")->size(), 1u);
    // Both applications count: 2 * (1 + 1.0 + 1.0) = 6.
    EXPECT_EQ(ResourcePool::RevenuesCapacity()["food"].amount, 6.0);
}

TEST_F(EconomyTest, ModifiersWithoutTimeAreRefusedAndTimedOnesExpire) {
    ResourceModifiers& mods = ResourcePool::Modifiers();
    // -1 means that no timed modifier is running.
    EXPECT_EQ(mods.GetNextModifierExpiration(), -1.0f);
    mods.ApplyModifier("food", Bonus(1.0f, 0.0f, 0));
    // Refusal leaves no list at all, unlike removal of the last modifier, which leaves an empty
    // one.
    EXPECT_EQ(mods.GetModifiers("food"), nullptr);

    auto perpetual = Bonus(0.5f, 0.0f, 0);
    perpetual->perpetual = true;
    mods.ApplyModifier("food", perpetual);
    EXPECT_EQ(mods.GetNextModifierExpiration(), -1.0f);
    // The second argument says whether perpetual modifiers count.
    EXPECT_FALSE(mods.IsModified("food", false));
    EXPECT_TRUE(mods.IsModified("food", true));

    auto timed = Bonus(1.0f, 0.0f, 10);
    mods.ApplyModifier("food", timed);
    mods.ApplyModifier("stone", Bonus(1.0f, 0.0f, 25));
    // The nearest expiry over all resources, here 10 from food rather than 25 from stone.
    EXPECT_EQ(mods.GetNextModifierExpiration(), 10.0f);
    EXPECT_TRUE(mods.IsModified("food", false));
    mods.ProgressTime(4);
    EXPECT_EQ(timed->remainingTime, 6.0f);
    EXPECT_EQ(mods.GetModifiers("food")->size(), 2u);
    mods.ProgressTime(6);
    // 4 + 6 uses up the 10 s exactly, and a modifier at zero is dropped at once.
    EXPECT_EQ(mods.GetModifiers("food")->size(), 1u);
    EXPECT_EQ(mods.GetModifiers("food")->front(), perpetual);
    // Stone's bonus has 25 - 4 - 6 = 15 s left.
    EXPECT_EQ(mods.GetNextModifierExpiration(), 15.0f);
    EXPECT_FALSE(mods.IsModified("iron", true));
}
