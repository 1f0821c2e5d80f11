/*
 * Checks the texts, tones and visibility flags that the resource panels derive from the shared
 * resource pool. Tests that need an economy put in stocks and revenues, call Rebuild so that
 * production and component use are worked out, and then hand a resource name to a panel. Revenue
 * entries act as capacities: what a resource really yields can be lower when its components run
 * short. Bonuses are added without a rebuild and show up at the panel's next Set or UpdateUI.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "ui/resources/Panel_SingleResourceDisplayNEW.h"
#include "ui/resources/ResourceBarContents.h"
#include "ui/resources/panel_ComponentsView.h"
#include "ui/resources/panel_DependentsView.h"
#include "ui/resources/panel_ModifierDisplay.h"
#include "ui/resources/panel_ModifierOverview.h"
#include "ui/resources/panel_ResourceIncomeOverview.h"
#include "ui/resources/panel_ResourceList.h"
#include "ui/resources/panel_ResourceRateController.h"
#include "ui/resources/panel_ResourceRow.h"

namespace {
using ResourceDisplaysTest = PanelTest;

// One controller takes a run of rates, since the tone depends on the rate before as well as on the
// new one.
TEST_F(ResourceDisplaysTest, RateTextsCarryTheirSignAndColourOnlyChangesWithTheSign) {
    panel_ResourceRateController rate(RateSign::Negative, true);
    rate.SetRate(Stock("food", 2.5));
    EXPECT_EQ(rate.text, "+2.5/SEC");
    EXPECT_EQ(rate.iconSprite, "food");
    EXPECT_EQ(rate.tone, TextTone::Default); // the first positive rate keeps the default colour
    rate.SetRate(Stock("food", -0.5));
    EXPECT_EQ(rate.text, "-0.5/SEC");
    EXPECT_EQ(rate.tone, TextTone::Red);
    // Zero has no sign of its own; this controller, built with RateSign::Negative, writes it as -0
    // and drops the red.
    rate.SetRate(Stock("food", 0.0));
    EXPECT_EQ(rate.text, "-0/SEC");
    EXPECT_EQ(rate.tone, TextTone::Default);
    // 12345 / 1000 is 12.345, cut to 12.3K. Coming from zero this is a change of sign, so the tone
    // turns green, unlike the first positive rate.
    rate.SetRate(Stock("food", 12345.0));
    EXPECT_EQ(rate.text, "+12.3K/SEC");
    EXPECT_EQ(rate.tone, TextTone::Green);

    panel_ResourceRateController plain;
    // With colouring off, even a negative rate leaves the tone alone.
    plain.changeColor = false;
    plain.SetRate(Stock("lumber", -3.0));
    EXPECT_EQ(plain.tone, TextTone::Default);
}

TEST_F(ResourceDisplaysTest, AnEmptyRateShowsNothing) {
    panel_ResourceRateController rate;
    // A real rate goes in first, so that the empty stock has an icon and a text to clear.
    rate.SetRate(Stock("food", 2.0));
    rate.SetRate(Stock());
    EXPECT_EQ(rate.iconSprite, "");
    EXPECT_EQ(rate.text, "");
}

TEST_F(ResourceDisplaysTest, NetTextsAndTheStarvedAlert) {
    struct Case {
        const char* name;
        double held;
        double revenue; // food capacity
        double expense; // workers eating food
        const char* text;
        TextTone tone;
        bool alert;
    };
    // Workers eat 1 food each, so a workers capacity of 3 asks for 3 food. With 100 held that
    // gives -3. With none held or made, the workers get nothing and the net is +0, but the unmet
    // demand turns it red and raises the alert. The last case has the same empty stock and no
    // demand, so it stays quiet.
    const Case cases[] = {
        {"growing", 100, 2, 0, "+2", TextTone::Green, false},
        {"shrinking", 100, 0, 3, "-3", TextTone::Red, false},
        {"idle", 100, 0, 0, "+0", TextTone::Default, false},
        {"used up and not made", 0, 0, 3, "+0", TextTone::Red, true},
        {"no stock and no use", 0, 0, 0, "+0", TextTone::Default, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test and one pool, so stocks and revenues of the previous case have
        // to go first.
        ResourcePool::ClearAll();
        ResourcePool::Assets().Set("workers", Stock("workers", 10));
        ResourcePool::Assets().Set("food", Stock("food", c.held));
        if (c.revenue > 0) ResourcePool::AddRevenue(Stock("food", c.revenue));
        if (c.expense > 0) ResourcePool::AddRevenue(Stock("workers", c.expense));
        ResourcePool::Rebuild();
        Panel_SingleResourceDisplayNEW display;
        display.SetResource("food");
        EXPECT_EQ(display.grossText, c.text);
        EXPECT_EQ(display.grossTone, c.tone);
        EXPECT_EQ(display.alert, c.alert);
    }
}

TEST_F(ResourceDisplaysTest, BoostIconOnlyForTimedBonuses) {
    Hold({Stock("food", 10)});
    Panel_SingleResourceDisplayNEW display;
    display.SetResource("food");
    EXPECT_EQ(display.amountText, "10.00");
    EXPECT_FALSE(display.boostShown);
    auto permanent = std::make_shared<ResourceModifier>();
    permanent->perpetual = true;
    // This bonus stays in the pool for the rest of the test, so the icon later appears with a
    // timed and a permanent bonus side by side.
    ResourcePool::AddBonus("food", permanent);
    display.UpdateUI();
    EXPECT_FALSE(display.boostShown);
    auto timed = std::make_shared<ResourceModifier>();
    timed->remainingTime = 60;
    ResourcePool::AddBonus("food", timed);
    display.UpdateUI();
    EXPECT_TRUE(display.boostShown);
}

TEST_F(ResourceDisplaysTest, DefaultQuickbarShowsTheHeldResourcesThatComeLast) {
    Hold({Stock("workers", 5), Stock("food", 1), Stock("lumber", 1), Stock("stone", 1), Stock("boards", 1)});
    panel_ResourceRow row;
    ResourceBarContents::SetDefaultQuickbar(row);
    // Read from the end of the table: boards, stone, then lumber because no planks are held, then
    // food. That makes four, and workers, first in the table, are left out.
    EXPECT_EQ(row.Shown(), (std::vector<std::string>{"boards", "stone", "lumber", "food"}));
}

// The row lists the product first, then the costs, then the components of the product, with
// repeats and workers left out.
TEST_F(ResourceDisplaysTest, BuildingQuickbarShowsProductUpgradeCostsAndComponentsButNeverWorkers) {
    Hold({Stock("lumber", 5000), Stock("workers", 500)});
    Building* farm = Buildings::ConstructNew("farm", GridPos(0, 0), false);
    ASSERT_NE(farm, nullptr);
    panel_ResourceRow row;
    ResourceBarContents::SetBuildingQuickbar(row, farm);
    // The farm makes food and costs lumber and workers; food has no components to add.
    EXPECT_EQ(row.Shown(), (std::vector<std::string>{"food", "lumber"}));

    // Carpentry, its prerequisite, has not been researched in this test, and ConstructNew still
    // returns the building.
    Building* sawmill = Buildings::ConstructNew("sawmill", GridPos(1, 0), false);
    ResourceBarContents::SetBuildingQuickbar(row, sawmill);
    EXPECT_EQ(row.Shown(), (std::vector<std::string>{"planks", "lumber"})); // lumber as cost and as component

    // The launch pad produces nothing: no product and no components, not a read past an empty list.
    Building* pad = Buildings::ConstructNew("launch pad", GridPos(2, 0), false);
    // The same row is filled again, so planks from the sawmill must be gone. The lumber cost shows
    // even though the launch pad has no upgrades.
    ResourceBarContents::SetBuildingQuickbar(row, pad);
    EXPECT_EQ(row.Shown(), (std::vector<std::string>{"lumber"}));

    panel_ResourceRow fallback;
    ResourceBarContents::SetDefaultQuickbar(fallback);
    // A null building is allowed and gives the default quickbar.
    ResourceBarContents::SetBuildingQuickbar(row, nullptr);
    EXPECT_EQ(row.Shown(), fallback.Shown());
}

TEST_F(ResourceDisplaysTest, DropdownOnlyAboveFourKnownResourcesAndTheListGrowsRows) {
    EXPECT_FALSE(ResourceBarContents::DropdownShown(3));
    EXPECT_FALSE(ResourceBarContents::DropdownShown(4));
    EXPECT_TRUE(ResourceBarContents::DropdownShown(5));

    Hold({Stock("food", 1), Stock("lumber", 1)});
    ResourcePool::AddRevenue(Stock("planks", 1)); // known through its capacity (and lumber's expense)
    ResourcePool::Rebuild();
    EXPECT_EQ(ResourceBarContents::KnownResources(), (std::vector<std::string>{"planks", "lumber", "food"}));

    panel_ResourceList list;
    // Six calls name five different resources, because the second lumber is ignored. A row takes
    // four, so food, the fifth, opens a second row.
    for (const char* type : {"boards", "stone", "planks", "lumber", "food", "lumber"}) list.AddResource(type);
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[1].Shown(), (std::vector<std::string>{"food"}));
    // Clearing deactivates the rows but keeps them in the vector, which is why the size is still 2
    // below.
    list.ClearList();
    EXPECT_EQ(list.ActiveRows(), 0u);
    list.AddResource("food");
    EXPECT_EQ(list.rows.size(), 2u); // rows are reused
    EXPECT_EQ(list.ActiveRows(), 1u);
}

// Seconds are rounded up to whole minutes: 3601 s becomes 61 minutes, 7170 s is 119.5 minutes and
// becomes 120. A part that is zero is left out, hence "2hr" and "59min".
TEST_F(ResourceDisplaysTest, BonusTimesInHoursAndMinutes) {
    EXPECT_EQ(panel_ModifierDisplay::TimeRemaining(3601), "1hr 1min");
    EXPECT_EQ(panel_ModifierDisplay::TimeRemaining(3540), "59min");
    EXPECT_EQ(panel_ModifierDisplay::TimeRemaining(7170), "2hr");
    EXPECT_EQ(panel_ModifierDisplay::TimeRemaining(30), "1min");
}

TEST_F(ResourceDisplaysTest, BonusLinesPerRevenueBonusAndPerCheaperComponent) {
    Hold({Stock("planks", 1), Stock("lumber", 1)});
    panel_ModifierOverview overview;
    overview.Set("planks");
    EXPECT_TRUE(overview.noBonusesShown);

    auto timed = std::make_shared<ResourceModifier>();
    timed->remainingTime = 3601;
    // A bonus of 1.0 comes on top of the base income, 1 + 1.0, and reads as 2x.
    timed->revenueBonus = 1.0f;
    // Without a white list the saving applies to the components of planks, which is lumber alone,
    // so it gives one line.
    timed->efficiencyBonus = 0.3f;
    ResourcePool::AddBonus("planks", timed);
    auto permanent = std::make_shared<ResourceModifier>();
    permanent->perpetual = true;
    // A revenue bonus of zero gets no income line.
    permanent->revenueBonus = 0.0f;
    permanent->efficiencyBonus = 0.5f;
    // The white list decides the lines here: stone gets one although planks are not made from it.
    // Together that is two lines for the timed bonus and two for this one.
    permanent->efficiencyWhiteList = {"lumber", "stone"};
    ResourcePool::AddBonus("planks", permanent);
    overview.Set("planks");
    EXPECT_FALSE(overview.noBonusesShown);
    // An assertion, because the checks further down index into this list.
    ASSERT_EQ(overview.modifierDisplays.size(), 4u);
    std::vector<std::string> lines;
    for (const auto& line : overview.modifierDisplays)
        lines.push_back(line.modificationNameText + " | " + line.timeRemainingText);
    EXPECT_EQ(lines, (std::vector<std::string>{"2x Income | 1hr 1min", "-30% lumber | 1hr 1min",
                                               "-50% lumber | Permanent", "-50% stone | Permanent"}));
    EXPECT_EQ(overview.modifierDisplays[0].arrow, panel_ModifierDisplay::Arrow::Timed);
    EXPECT_EQ(overview.modifierDisplays[2].arrow, panel_ModifierDisplay::Arrow::Perpetual);

    // The pool shares this modifier through the pointer, so the change reaches it directly.
    // Expired lines are hidden and not removed, so the indexes below still fit.
    timed->remainingTime = 0.0f; // ran out: its lines hide
    overview.UpdateUI();
    EXPECT_FALSE(overview.modifierDisplays[0].visible);
    EXPECT_TRUE(overview.modifierDisplays[2].visible);
}

TEST_F(ResourceDisplaysTest, IncomeOverviewPercentsAndExpenses) {
    // Base capacity 100 food; workers eat 0.3 of it: food runs at 100, workers take 0.3.
    ResourcePool::Assets().Set("food", Stock("food", 1000));
    ResourcePool::Assets().Set("workers", Stock("workers", 10));
    ResourcePool::AddRevenue(Stock("food", 100));
    ResourcePool::AddRevenue(Stock("workers", 0.3));
    ResourcePool::Rebuild();
    panel_ResourceIncomeOverview food;
    food.SetResource("food");
    EXPECT_EQ(food.revenueAmountText, "+ 100");
    EXPECT_EQ(food.productionPercentText, "100%");
    // 100 made less 0.3 eaten; 99.7% of the capacity then rounds to 100%.
    EXPECT_EQ(food.grossAmountText, "+ 99.7");
    EXPECT_EQ(food.grossTone, TextTone::Black);
    EXPECT_EQ(food.grossPercentText, "100%");
    ASSERT_EQ(food.expensesPanels.size(), 1u);
    EXPECT_EQ(food.expensesPanels[0].dependent, "workers");
    EXPECT_EQ(food.expensesPanels[0].expenseText, "- 0.3");
    EXPECT_EQ(food.expensesPanels[0].expenseTone, TextTone::NegativeGross);
    // 0.3% would round to 0%, which would look like no use at all, so a small but real share is
    // written as <1%.
    EXPECT_EQ(food.expensesPanels[0].expensePercentText, "<1%");

    panel_ResourceIncomeOverview stone;
    stone.SetResource("stone");
    // Stone has neither revenue nor a base to compare with: production reads 0%, while the net
    // shows a dash in place of a number.
    EXPECT_EQ(stone.productionPercentText, "0%");
    EXPECT_EQ(stone.grossPercentText, "-%");

    // Percent itself returns whole numbers, so 0.3% is 0 here.
    EXPECT_EQ(panel_ResourceIncomeOverview::Percent(0.3, 100), 0);
    // 0.125 is exact in binary, so 12.5 is a true half and not a rounding accident.
    EXPECT_EQ(panel_ResourceIncomeOverview::Percent(0.125, 1), 12); // halves go to even
    // A base of zero returns 0 and is not divided by.
    EXPECT_EQ(panel_ResourceIncomeOverview::Percent(1, 0), 0);
}

TEST_F(ResourceDisplaysTest, SmallProductionAgainstItsBaseShowsBelowOnePercent) {
    // Planks limited by lumber: a capacity of 100 planks that turns out 0.3.
    ResourcePool::Assets().Set("planks", Stock("planks", 1));
    ResourcePool::AddRevenue(Stock("planks", 100));
    // A plank takes 2 lumber and no lumber is held, so 0.6 lumber allows 0.6 / 2 = 0.3 planks, or
    // 0.3% of the capacity of 100.
    ResourcePool::AddRevenue(Stock("lumber", 0.6));
    ResourcePool::Rebuild();
    panel_ResourceIncomeOverview planks;
    planks.SetResource("planks");
    EXPECT_EQ(planks.revenueAmountText, "+ 0.3");
    EXPECT_EQ(planks.productionPercentText, "<1%");
}

TEST_F(ResourceDisplaysTest, ComponentsAndDependents) {
    Hold({Stock("lumber", 10), Stock("planks", 1), Stock("boards", 1)});
    panel_ComponentsView components;
    components.Set("boards");
    EXPECT_FALSE(components.nonePanelShown);
    ASSERT_EQ(components.componentPanels.size(), 1u);
    EXPECT_EQ(components.componentPanels[0].counterText, "x0.5");
    // Lumber has no components, so the reused view has to switch to its empty panel.
    components.Set("lumber");
    EXPECT_TRUE(components.nonePanelShown);

    panel_DependentsView dependents;
    dependents.Set("lumber");
    std::vector<std::string> shown;
    for (const auto& d : dependents.dependentPanels) shown.push_back(d.resource + " " + d.counterText);
    // The amounts come from the entries that list lumber as a component, in table order: planks
    // need 2, boards 0.5.
    EXPECT_EQ(shown, (std::vector<std::string>{"planks x2", "boards x0.5"}));
    // Boards are no component of another resource in the table.
    dependents.Set("boards");
    EXPECT_TRUE(dependents.nonePanelShown);
}
} // namespace

#include "ui/resources/panel_StockDisplayController.h"

namespace {
TEST_F(ResourceDisplaysTest, StockDisplayShortOrGrouped) {
    panel_StockDisplayController display;
    display.SetStock(Stock("food", 1234567.9));
    EXPECT_EQ(display.text, "1.23M");
    EXPECT_EQ(display.iconSprite, "food");
    // The switch shows in the text after the next SetStock, so the same stock is set again.
    display.shorthand = false;
    display.SetStock(Stock("food", 1234567.9));
    // The fraction is cut off, not rounded: 1234567.9 does not become 1,234,568.
    EXPECT_EQ(display.text, "1,234,567");
    EXPECT_EQ(panel_StockDisplayController::Grouped(999), "999");
    // The minus sign does not count as a digit when the groups of three are formed.
    EXPECT_EQ(panel_StockDisplayController::Grouped(-1000), "-1,000");
}
} // namespace
