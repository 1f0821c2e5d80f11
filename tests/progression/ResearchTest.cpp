/*
 * Checks what completing a research does: which others become available, what is saved, which
 * buildings are announced and how efficiency modifiers reach the resource pool. The last two tests
 * walk the game's own tables and check that they fit together; the others load the small tree
 * below, whose states can be worked out by hand. Completion is set directly or bought through the
 * menu, and its side effects need ResearchCompletedHandler::Create to have been called first.
 */
#include <sstream>

#include "ProgressionFixture.h"
#include "economy/ResourceNetworkValues.h"
#include "ui/NewBuildingNotification.h"
#include "ui/Notifications.h"
#include "ui/menu_ResearchControllerNEW.h"

namespace {
// Of the seven researches just boats has prerequisites, so the other six are available from the
// start. The efficiency entry lists three resources but two modifiers, which leaves the third
// resource without a partner.
const char* SmallTree = R"({"researches": [
    {"type": "scouting", "name": "Scouting"},
    {"type": "sailing", "name": "Sailing", "cost": [{"type": "food", "amount": 100}]},
    {"type": "points1", "name": "P1"},
    {"type": "points2", "name": "P2"},
    {"type": "carpentry", "name": "Carpentry", "cost": [{"type": "food", "amount": 100}, {"type": "lumber", "amount": 50}]},
    {"type": "boats", "name": "Boats", "prerequisites": ["carpentry", "sailing"]},
    {"type": "thrift", "name": "Thrift"}],
  "efficiencyResearches": [
    {"research": "thrift", "resources": ["planks", "steel", "concrete"], "modifiers": [
      {"name": "Thrift", "perpetual": true, "revenueBonus": 0, "efficiencyBonus": 0.5},
      {"name": "Thrift", "perpetual": true, "revenueBonus": 0, "efficiencyBonus": 0.5}]}]})";

// Dock and harbour both need carpentry and differ in the second prerequisite, scouting or sailing,
// the two researches whose completion announces nothing. The shed has no prerequisites at all.
const char* SmallBuildings = R"({"buildings": [
    {"type": "dock", "name": "Dock", "cost": [], "canBuildOn": ["ocean"], "mustBuildOnFeature": [""],
     "prerequisites": ["carpentry", "scouting"]},
    {"type": "harbour", "name": "Harbour", "cost": [], "canBuildOn": ["ocean"], "mustBuildOnFeature": [""],
     "prerequisites": ["carpentry", "sailing"]},
    {"type": "shed", "name": "Shed", "cost": [], "canBuildOn": ["grass"], "mustBuildOnFeature": [""]}]})";
} // namespace

TEST_F(ProgressionTest, ResearchStatesFollowThePrerequisites) {
    ResearchesData::LoadFromText(SmallTree);
    const Research& boats = *ResearchesData::GetData("boats");
    const Research& scouting = *ResearchesData::GetData("scouting");
    using State = menu_ResearchControllerNEW::ResearchState;
    EXPECT_TRUE(scouting.Available());
    EXPECT_TRUE(scouting.Discovered());
    EXPECT_EQ(menu_ResearchControllerNEW::StateOf(boats), State::Undiscovered);
    // One complete prerequisite of the two is enough for boats to be discovered; being available
    // takes both.
    Researches::SetResearchState("carpentry", true);
    EXPECT_TRUE(boats.Discovered());
    EXPECT_FALSE(boats.Available());
    EXPECT_EQ(menu_ResearchControllerNEW::StateOf(boats), State::Discovered);
    Researches::SetResearchState("sailing", true);
    EXPECT_EQ(menu_ResearchControllerNEW::StateOf(boats), State::Available);
    Researches::SetResearchState("boats", true);
    EXPECT_EQ(menu_ResearchControllerNEW::StateOf(boats), State::Completed);
    // An empty list counts as complete, while one incomplete member makes a list incomplete: here
    // boats is done but scouting isn't.
    EXPECT_TRUE(Researches::IsComplete(std::vector<std::string>{}));
    EXPECT_FALSE(Researches::IsComplete(std::vector<std::string>{"boats", "scouting"}));

    std::vector<std::pair<std::string, bool>> events;
    // Subscribed only now, so the completions above aren't recorded. The event is raised for a
    // change back to incomplete too, with Completed false.
    Researches::ResearchEvent.Add(this,
                                  [&](const ResearchEventArgs& a) { events.emplace_back(a.Research, a.Completed); });
    Researches::SetResearchState("alchemy", true); // unknown: stored anyway, with an error line
    EXPECT_TRUE(Researches::IsComplete("alchemy"));
    Researches::SetResearchState("boats", false);
    EXPECT_EQ(events, (std::vector<std::pair<std::string, bool>>{{"alchemy", true}, {"boats", false}}));
    EXPECT_EQ(Researches::States().size(), 8u); // every research of the tree, plus the unknown one
}

TEST_F(ProgressionTest, ResearchRecordStoresOnlyFalseWhenEmptyAndRoundTrips) {
    ResearchesData::LoadFromText(SmallTree);
    std::ostringstream empty;
    Researches::Save(empty);
    // The expected text is built with an explicit length, because a literal "\0" would convert to
    // an empty string and lose the zero byte.
    EXPECT_EQ(empty.str(), std::string(1, '\0'));

    Researches::SetResearchState("sailing", true);
    std::ostringstream out;
    Researches::Save(out);
    // Cleared before loading, so that what is found afterwards can only come from the stream.
    Researches::ClearAll();
    int events = 0;
    Researches::ResearchEvent.Add(this, [&](const ResearchEventArgs&) { ++events; });
    std::istringstream in(out.str());
    Researches::Load(in);
    // Loading restores states without raising the event; otherwise a subscribed handler would run
    // the completion effects again for researches finished in an earlier session.
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(Researches::IsComplete("sailing"));
    EXPECT_FALSE(Researches::IsComplete("scouting"));
    // Just sailing was set before saving, yet after loading the states cover all seven researches
    // of the tree.
    EXPECT_EQ(Researches::States().size(), 7u);

    Researches::ClearAll();
    std::istringstream none(empty.str());
    Researches::Load(none); // a file without entries: every research known and not complete
    EXPECT_EQ(Researches::States().size(), 7u);
}

TEST_F(ProgressionTest, CompletionEffectsRaiseTheCapAndAnnounceBuildingsButNotForScoutingOrSailing) {
    ResearchesData::LoadFromText(SmallTree);
    EfficiencyResearchesData::LoadFromText(SmallTree);
    BuildingsData::LoadFromText(SmallBuildings);
    ResearchCompletedHandler::Create();
    ResearchCompletedHandler::Create(); // once only
    NewBuildingNotification& notice = Notifications::NewBuilding();

    Researches::SetResearchState("points1", true);
    Researches::SetResearchState("points2", true);
    EXPECT_EQ(Exploration::ExplorePointsCap(), 10);
    Researches::SetResearchState("points1", false); // only completions have effects
    EXPECT_EQ(Exploration::ExplorePointsCap(), 10);

    Researches::SetResearchState("carpentry", true); // the dock still needs scouting
    EXPECT_FALSE(notice.Active());
    Researches::SetResearchState("scouting", true); // its last prerequisite, but scouting announces nothing
    EXPECT_FALSE(notice.Active());
    // Carpentry is complete already, but setting it again still runs the completion effects. The
    // announcement depends on that, since it is made for the research being set and scouting,
    // which came last, is exempt.
    Researches::SetResearchState("carpentry", true); // now all of the dock's are complete
    ASSERT_TRUE(notice.Active());
    EXPECT_EQ(notice.buildingName, "Dock");
    // Dismissed here so that an active notice after the next completion could only be a new one.
    notice.AcceptButtonTouch();
    EXPECT_FALSE(notice.Active());
    // This completes the harbour's prerequisites, as carpentry is done, and still nothing is
    // announced.
    Researches::SetResearchState("sailing", true);
    EXPECT_FALSE(notice.Active());
}

TEST_F(ProgressionTest, EfficiencyResearchAppliesEveryPairedModifierOnceWithAFreshCopy) {
    ResearchesData::LoadFromText(SmallTree);
    EfficiencyResearchesData::LoadFromText(SmallTree);
    ResearchCompletedHandler::Create();
    ResourcePool::AddAsset(Stock("lumber", 1000));
    ResourcePool::AddRevenue(Stock("planks", 1));
    Researches::SetResearchState("thrift", true);
    // Asserted rather than expected, because the returned pointer is dereferenced further down.
    ASSERT_NE(ResourcePool::Modifiers().GetModifiers("planks"), nullptr);
    ASSERT_NE(ResourcePool::Modifiers().GetModifiers("steel"), nullptr);
    // Resources and modifiers are paired by position: planks takes the first, steel the second,
    // and concrete has none left.
    EXPECT_EQ(ResourcePool::Modifiers().GetModifiers("concrete"), nullptr); // three resources, two modifiers
    // The addresses must differ: if the pool held the table's own entry, a change to the active
    // modifier would also change the loaded data.
    EXPECT_NE(ResourcePool::Modifiers().GetModifiers("planks")->front().get(),
              &EfficiencyResearchesData::GetData("thrift")->modifiers[0]);
    EXPECT_DOUBLE_EQ(ResourcePool::ExpensesCapacity()["lumber"].amount, 1.0); // 2 lumber per plank, halved
    ASSERT_NE(ResourcePool::RealResourceFlow(), nullptr);

    // Steel was never held: its component production still accumulates.
    ResourcePool::AddRevenue(Stock("iron", 2));
    ResourcePool::Rebuild();
    // Measured as a difference, so iron already in stock doesn't matter: a revenue of 2 per second
    // over 10 seconds adds 20.
    const double before = Asset("iron");
    ResourcePool::ProgressTime(10.0);
    EXPECT_DOUBLE_EQ(Asset("iron") - before, 20.0);
}

TEST_F(ProgressionTest, BuyingAResearchPaysItsCostOrChangesNothing) {
    ResearchesData::LoadFromText(SmallTree);
    ResourcePool::AddAsset(Stock("food", 150));
    // Food covers its cost of 100, so the lumber, 0.1 short of 50, is what blocks the purchase.
    // The unchanged food then shows that a refused purchase takes no part of the price.
    ResourcePool::AddAsset(Stock("lumber", 49.9));
    menu_ResearchControllerNEW::Select("boats"); // not available: cannot be selected
    EXPECT_TRUE(menu_ResearchControllerNEW::Selected().empty());
    menu_ResearchControllerNEW::Select("carpentry");
    menu_ResearchControllerNEW::Research();
    EXPECT_FALSE(Researches::IsComplete("carpentry"));
    EXPECT_EQ(Asset("food"), 150.0);

    ResourcePool::AddAsset(Stock("lumber", 0.1));
    // Carpentry is still selected from before, so it can be tried again without another Select.
    menu_ResearchControllerNEW::Research();
    EXPECT_TRUE(Researches::IsComplete("carpentry"));
    EXPECT_EQ(Asset("food"), 50.0);
    // Compared with a tolerance because 49.9 + 0.1 - 50 needn't be exactly zero in floating point;
    // the food amounts are whole numbers and compare exactly.
    EXPECT_NEAR(Asset("lumber"), 0.0, 1e-9);
    menu_ResearchControllerNEW::Research(); // complete already: nothing more is paid
    EXPECT_EQ(Asset("food"), 50.0);
}

TEST_F(ProgressionTest, GameTreeHasTheTypesTheGameAndTheBuildingsNeedWithRisingCosts) {
    for (const char* type : {"scouting", "sailing", "points1", "points2", "sharp eye", "sharp eye 2", "upgrades"})
        EXPECT_NE(ResearchesData::GetData(type), nullptr) << type;
    for (const Building::Data& b : BuildingsData::BuildingTypes())
        for (const std::string& p : b.prerequisites) EXPECT_NE(ResearchesData::GetData(p), nullptr) << b.Type;
    // Along the line of researches that open buildings, a research never costs less (in value) than the
    // most expensive of its prerequisites. Side researches (effects only) are priced to be bought in passing.
    auto worth = [](const Research& r) {
        // Sums amount times unit value over the costs, so prices in different resources can be
        // compared: 10 units of value 3 count as 30. A research without costs is worth 0.
        double total = 0;
        for (const Stock& c : r.Cost()) total += c.amount * ResourcesData::GetDataOriginal(c.resource)->Value;
        return total;
    };
    std::set<std::string> opensBuildings;
    for (const Building::Data& b : BuildingsData::BuildingTypes())
        opensBuildings.insert(b.prerequisites.begin(), b.prerequisites.end());
    for (const Research& r : ResearchesData::ResearchList()) {
        if (!opensBuildings.count(r.Type())) continue;
        // Being at least as dear as each prerequisite in turn is the same as being at least as
        // dear as the dearest. A research without prerequisites has nothing to compare.
        for (const std::string& p : r.Prerequisites())
            EXPECT_GE(worth(r), worth(*ResearchesData::GetData(p))) << r.Type() << " after " << p;
    }
    for (const EfficiencyResearch& e : EfficiencyResearchesData::EfficiencyModifiers())
        for (const ResourceModifier& m : e.modifiers) EXPECT_EQ(m.remainingTime, 0.0f) << e.research;
}

TEST_F(ProgressionTest, EveryGameResearchIsPaidWithProductsItsPrerequisitesUnlock) {
    for (const Research& r : ResearchesData::ResearchList()) {
        // The research's ancestors: what is complete by the time it can be bought.
        std::set<std::string> known;
        // The walk starts from the direct prerequisites, so the research itself isn't counted as
        // known: a product that it alone unlocks can't pay for it.
        std::vector<std::string> open = r.Prerequisites();
        while (!open.empty()) {
            const std::string next = open.back();
            open.pop_back();
            // An ancestor reached by two paths is expanded once. This also ends the walk if
            // prerequisites ever form a circle.
            if (!known.insert(next).second) continue;
            for (const std::string& p : ResearchesData::GetData(next)->Prerequisites()) open.push_back(p);
        }
        for (const Stock& cost : r.Cost()) {
            bool producible = false;
            for (const Building::Data& b : BuildingsData::BuildingTypes()) {
                // A building counts as a producer of the resource in its first process only. The
                // empty check has to come first, since front() on an empty list is undefined.
                if (b.ResourceProcesses.empty() || b.ResourceProcesses.front().resource != cost.resource) continue;
                // Starts true, so a building without prerequisites counts as unlocked for every
                // research.
                bool unlocked = true;
                for (const std::string& p : b.prerequisites) unlocked = unlocked && known.count(p) != 0;
                // One unlocked producer is enough; later buildings that are still locked can't
                // turn the result back to false.
                producible = producible || unlocked;
            }
            EXPECT_TRUE(producible) << r.Type() << " costs " << cost.resource;
        }
    }
}
