/*
 * Checks objectives: their texts and progress, the events that move them, and the slots that hand
 * out tasks from a list. An Objective is built from a model and then listens to global events for
 * buildings, resources, research, exploration and chests, so the tests change the world after
 * building it and read its status. Claiming through a panel pays the reward and puts the next
 * model into the same slot. Completion is worked out from the current state for construction,
 * stockpile and upgrade tasks, so these can become incomplete again. The last tests cover the
 * saved record and the game's own list.
 */
#include <sstream>

#include "ProgressionFixture.h"
#include "ui/panel_ObjectiveController.h"

namespace {
using Task = Objective::Task;
using Model = Objective::TaskModel;
using ModelReward = Objective::TaskModel::Reward;

// Builds a model with a fixed reward, because the tests using it look only at the task. Stockpile
// and Produce take their target from amount, the other tasks from count; Exploration and Chest
// leave the type empty.
Model Make(Task task, const std::string& type, int count, float amount = 0.0f) {
    return Model(task, type, count, amount, ModelReward::ExplorePoints, "", 3);
}

// Counts the updates of one objective. The handler keeps a pointer to this Watch, so a copy would
// not receive any counts.
struct Watch {
    int updates = 0;
    explicit Watch(Objective& o) {
        o.ObjectiveUpdateEvent.Add(this, [this](Objective&) { ++updates; });
    }
};
} // namespace

class ObjectiveTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // Grass with two mountains, a dirt row and a stone row; ocean around.
        PutTiles(-5, 0, 5, 2, "grass");
        PutTiles(-5, 3, 5, 3, "dirt");
        PutTiles(-5, 4, 5, 4, "stone");
        // Covers the whole map, including the land laid above. Tiles already placed are kept, so
        // the ocean has to come last.
        PutTiles(Map::MinCoordinate, Map::MinCoordinate, Map::MaxCoordinate, Map::MaxCoordinate, "ocean");
        // Nine gold refineries are asked for in the first test and the target becomes 2, the
        // number of mountains placed here.
        PutFeature(GridPos(-5, 0), "mountain");
        PutFeature(GridPos(-4, 0), "mountain");
    }
};

TEST_F(ObjectiveTest, ConstructionDescriptionsNameTheBuildingsAndTheMapCapsTheTarget) {
    struct Case {
        const char* type;
        int count;
        const char* text;
    };
    // The cases cover plurals in -ies and -s, a name that stays the same in the plural, and types
    // whose display name differs from the type, such as gold. The last case also exceeds what the
    // map can hold.
    for (const Case& c : {Case{"city", 1, "Construct 1 City"}, Case{"city", 2, "Construct 2 Cities"},
                          Case{"quarry", 1, "Construct 1 Quarry"}, Case{"quarry", 3, "Construct 3 Quarries"},
                          Case{"ironworks", 1, "Construct 1 Ironworks"}, Case{"ironworks", 2, "Construct 2 Ironworks"},
                          Case{"gold", 1, "Construct 1 Gold Refinery"}, Case{"gold", 2, "Construct 2 Gold Refineries"},
                          Case{"cement", 1, "Construct 1 Cement Factory"},
                          Case{"cement", 4, "Construct 4 Cement Factories"}, Case{"sawmill", 1, "Construct 1 Sawmill"},
                          Case{"sawmill", 2, "Construct 2 Sawmills"}, Case{"gold", 9, "Construct 2 Gold Refineries"}}) {
        Objective o(0, Make(Task::Construction, c.type, c.count));
        EXPECT_EQ(o.Description(), c.text);
    }

    // Five more farms where one stands and only three tiles take a farm: the target is three.
    Objectives::ClearAll();
    // The land is rebuilt from nothing, so that the three grass tiles below are the only ones that
    // take a farm.
    Map::ClearAll();
    Map::SetSceneInitialized(true);
    PutTiles(0, 0, 2, 0, "grass");
    PutTiles(-3, -3, 3, 3, "sand");
    Buildings::ConstructNew("farm", GridPos(0, 0), false);
    Objective farms(1, Make(Task::Construction, "farm", 5));
    Watch watch(farms);
    EXPECT_EQ(farms.TargetCount(), 3);
    EXPECT_EQ(farms.Description(), "Construct 3 Farms");
    // The farm that stood before the objective was created counts towards the target.
    EXPECT_EQ(farms.StatusMessage(), "1/3");
    EXPECT_FLOAT_EQ(farms.Progress(), 1.0f / 3.0f);
    Buildings::ConstructNew("farm", GridPos(1, 0), false);
    Buildings::ConstructNew("city", GridPos(-1, 0), false); // another type: no update
    EXPECT_EQ(watch.updates, 1);
    Building* last = Buildings::ConstructNew("farm", GridPos(2, 0), false);
    EXPECT_TRUE(farms.IsComplete());
    EXPECT_EQ(farms.StatusMessage(), "Complete!");
    // Completion is not kept once reached: losing one of three farms brings the status back to
    // 2/3.
    Buildings::Deconstruct(last);
    EXPECT_FALSE(farms.IsComplete());
    EXPECT_EQ(farms.StatusMessage(), "2/3");
}

TEST_F(ObjectiveTest, StockpileFollowsTheAssetsAndCanBecomeIncompleteAgain) {
    ResourcePool::AddAsset(Stock("food", 1200.7));
    Objective o(0, Make(Task::Stockpile, "food", 0, 5000.0f));
    Watch watch(o);
    EXPECT_EQ(o.Description(), "Stockpile 5000 Food");
    // The status text drops the fraction, while Progress uses the full 1200.7.
    EXPECT_EQ(o.StatusMessage(), "1200/5000");
    EXPECT_NEAR(o.Progress(), 1200.7f / 5000.0f, 1e-6);
    ResourcePool::AddAsset(Stock("food", 3800));
    // Each change to the assets is followed by a time step before the objective is read; the two
    // changes in this test give two updates.
    ResourcePool::ProgressTime(0.1);
    EXPECT_TRUE(o.IsComplete());
    EXPECT_EQ(o.StatusMessage(), "5000/5000");
    // The stock is now 5000.7, slightly over the target, so progress has to be capped to equal
    // exactly 1.
    EXPECT_EQ(static_cast<float>(o.Progress()), 1.0f);
    // 4999.7 is below the target again, so the objective reopens.
    ResourcePool::SubtractAsset(Stock("food", 1));
    ResourcePool::ProgressTime(0.1);
    EXPECT_FALSE(o.IsComplete());
    EXPECT_EQ(watch.updates, 2);

    o.OnManualHarvest(GridPos(), Stock("food", 1)); // not a production task: nothing
    EXPECT_EQ(watch.updates, 2);
}

TEST_F(ObjectiveTest, ProduceCountsIncomeAndHarvestsOfItsResourceOnly) {
    Objective o(0, Make(Task::Produce, "planks", 0, 500.0f));
    Watch watch(o);
    EXPECT_EQ(o.Description(), "Produce 500 Planks");
    EXPECT_EQ(o.StatusMessage(), "0/500");
    StockPile income;
    income.Set("planks", Stock("planks", 120.5));
    // The lumber spent on the planks is in the same report and must not affect a planks objective.
    income.Set("lumber", Stock("lumber", -241));
    o.OnNewIncome(income);
    EXPECT_EQ(o.StatusMessage(), "120/500");
    income.Set("planks", Stock("planks", -50));
    o.OnNewIncome(income); // spending counts nothing
    EXPECT_FLOAT_EQ(o.RealAmount(), 120.5f);
    ManualHarvest::HarvestEvent.Raise(GridPos(), Stock("stone", 400));
    EXPECT_EQ(watch.updates, 2);
    // 120.5 + 400 = 520.5 passes the target, and the status shows the capped 500/500.
    ManualHarvest::HarvestEvent.Raise(GridPos(), Stock("planks", 400));
    EXPECT_TRUE(o.IsComplete());
    EXPECT_EQ(o.StatusMessage(), "500/500");
    EXPECT_EQ(watch.updates, 3);

    Objective research(1, Make(Task::Research, "scouting", 0));
    research.OnNewIncome(income); // incompatible: an error line and nothing else
    EXPECT_EQ(research.StatusMessage(), "Not Researched");
}

TEST_F(ObjectiveTest, ResearchExplorationAndChestTasks) {
    Objective research(0, Make(Task::Research, "scouting", 0));
    EXPECT_EQ(research.Description(), "Research Scouting");
    EXPECT_EQ(research.StatusMessage(), "Not Researched");
    // Another research finishing must leave this objective untouched.
    Researches::SetResearchState("sailing", true);
    EXPECT_FALSE(research.IsComplete());
    Researches::SetResearchState("scouting", true);
    EXPECT_TRUE(research.IsComplete());
    EXPECT_EQ(research.StatusMessage(), "Complete!");
    EXPECT_EQ(static_cast<float>(research.Progress()), 1.0f);

    // Nine tiles are explored before the objective exists. It counts only those explored
    // afterwards, hence 0/10 at the start.
    for (int x = -1; x <= 1; ++x)
        for (int y = 0; y <= 2; ++y) Exploration::ForceExplore(GridPos(x, y));
    Objective explore(1, Make(Task::Exploration, "", 10));
    EXPECT_EQ(explore.Description(), "Explore 10 Tiles");
    EXPECT_EQ(explore.StatusMessage(), "0/10");
    for (int x = 2; x <= 5; ++x) Exploration::ForceExplore(GridPos(x, 0));
    EXPECT_EQ(explore.StatusMessage(), "4/10");
    EXPECT_FLOAT_EQ(explore.Progress(), 0.4f);
    // Six more tiles bring the objective to 4 + 6 = 10, while the global count is 9 + 10 = 19.
    for (int x = -5; x <= 0; ++x) Exploration::ForceExplore(GridPos(x, 3));
    EXPECT_EQ(Exploration::ExploredCount(), 19u);
    EXPECT_TRUE(explore.IsComplete());
    EXPECT_EQ(explore.StatusMessage(), "Complete!");

    Objective chests(0, Make(Task::Chest, "", 2));
    EXPECT_EQ(chests.Description(), "Open 2 Chests");
    EXPECT_EQ(chests.StatusMessage(), "0/2");
    Chests::ChestOpenedEvent.Raise(ChestOpenedEventArgs{});
    EXPECT_EQ(chests.StatusMessage(), "1/2");
    Chests::ChestOpenedEvent.Raise(ChestOpenedEventArgs{});
    EXPECT_TRUE(chests.IsComplete());
}

TEST_F(ObjectiveTest, UpgradeTasksFollowTheHighestLevel) {
    Building* a = Buildings::ConstructNew("farm", GridPos(0, 0), false);
    Building* b = Buildings::ConstructNew("farm", GridPos(1, 0), false);
    a->SetLevel(3);
    // The level is already reached when the objective is built, so it is complete without any
    // event.
    Objective done(0, Make(Task::Upgrade, "farm", 3));
    EXPECT_TRUE(done.IsComplete());
    EXPECT_EQ(done.Description(), "Level 3 Farm");

    Objective o(1, Make(Task::Upgrade, "farm", 4));
    Watch watch(o);
    EXPECT_EQ(o.StatusMessage(), "3/4");
    b->SetLevel(2);
    // The event follows the change, so the objective compares level 2 with the 3 it already has.
    Building::ModifiedEvent.Raise(BuildingEventArgs(b, false)); // lower than reached: no update
    EXPECT_EQ(watch.updates, 0);
    // With this farm gone the highest level has to be worked out again from those left, which
    // gives 2.
    Buildings::Deconstruct(a); // the only one at the highest level
    EXPECT_EQ(o.RealCount(), 2);
    EXPECT_EQ(o.StatusMessage(), "2/4");
    // Two upgrades take the remaining farm from 2 to 4, the target.
    b->Upgrade();
    b->Upgrade();
    Building::ModifiedEvent.Raise(BuildingEventArgs(b, false));
    EXPECT_TRUE(o.IsComplete());
    EXPECT_EQ(o.StatusMessage(), "Complete!");
}

TEST_F(ObjectiveTest, ClaimingHandsOutModelsInOrderUntilTheListEnds) {
    Objectives::LoadFromText(R"({"objectives": [
        {"task": "Chest", "count": 1, "reward": "ExplorePoints", "rewardCount": 3},
        {"task": "Research", "type": "scouting", "reward": "Item", "rewardItem": "chest2", "rewardCount": 2},
        {"task": "Chest", "count": 5, "reward": "Item", "rewardItem": "map", "rewardCount": 1}]})");
    // Fills the two slots with models 0 and 1. ObjectiveIndex is then 2, the next model to hand
    // out.
    Objectives::Create();
    EXPECT_EQ(Objectives::ObjectiveIndex(), 2);
    Objective& first = *Objectives::Slot(0);
    EXPECT_EQ(first.CurrentModelIndex(), 0);
    EXPECT_EQ(Objectives::Slot(1)->CurrentModelIndex(), 1);
    std::vector<int> claimed;
    Objectives::ObjectiveCompleteEvent.Add(this, [&](Objective& o) { claimed.push_back(o.Slot()); });

    panel_ObjectiveController panel0(0), panel1(1);
    panel0.SetObjective(Objectives::Slot(0));
    panel1.SetObjective(Objectives::Slot(1));
    EXPECT_EQ(panel_ObjectiveController::RewardText(Objectives::Slot(0)->Model()), "3 Points");
    EXPECT_EQ(panel_ObjectiveController::RewardText(Objectives::Slot(1)->Model()), "2x Bronze Chest");
    // A claim on an unfinished task must neither pay nor move on to the next model.
    panel0.OnClaimButtonTouch(); // not complete: nothing
    EXPECT_TRUE(claimed.empty());
    Chests::ChestOpenedEvent.Raise(ChestOpenedEventArgs{});
    EXPECT_EQ(Objectives::CompleteCount(), 1);
    // The reward has to be paid before the slot takes its next model: 3 points from model 0, and
    // not yet the map that model 2 promises.
    panel0.OnClaimButtonTouch();
    EXPECT_EQ(Exploration::ExplorePointsActual(), 3.0); // the claimed task's reward, not the next one's
    EXPECT_EQ(Inventory::GetCount("map"), 0);
    // The Objective object is reused for the next model, so pointers held by a panel or a caller
    // stay valid.
    EXPECT_EQ(&first, Objectives::Slot(0));
    EXPECT_EQ(first.Description(), "Open 5 Chests");
    // The chest opened for the previous task does not count towards the new one.
    EXPECT_EQ(first.StatusMessage(), "0/5");

    Researches::SetResearchState("scouting", true);
    panel1.OnClaimButtonTouch();
    EXPECT_EQ(Inventory::GetCount("chest2"), 2);
    // No model is left after index 2, so the slot stays but holds a None task with an empty
    // description.
    EXPECT_EQ(Objectives::Slot(1)->Model().TaskType(), Task::None);
    EXPECT_TRUE(Objectives::Slot(1)->Description().empty());
    EXPECT_EQ(claimed, (std::vector<int>{0, 1}));
    // There is no slot 2 to complete, so the call announces nothing.
    Objectives::CompleteObjectiveSlot(2);
    EXPECT_EQ(claimed.size(), 2u);
}

TEST_F(ObjectiveTest, ObjectivesRecordRoundTripsAndResubscribes) {
    Objectives::LoadFromText(R"({"objectives": [
        {"task": "Chest", "count": 3, "reward": "ExplorePoints", "rewardCount": 3},
        {"task": "Exploration", "count": 4, "reward": "ExplorePoints", "rewardCount": 1}]})");
    Objectives::Create();
    // Gives the first slot some progress, so the record has more to carry than the bare models.
    Chests::ChestOpenedEvent.Raise(ChestOpenedEventArgs{});
    std::ostringstream out;
    Objectives::Save(out);
    Objectives::ClearAll();
    EXPECT_FALSE(Chests::ChestOpenedEvent.HasHandlers()); // the old objectives are gone with their handlers

    std::istringstream in(out.str());
    Objectives::Load(in);
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
    EXPECT_EQ(Objectives::ObjectiveIndex(), 2);
    Objective& chests = *Objectives::Slot(0);
    // Slot 1 keeps its index through the record, while slot 0 comes back with -1 and is compared
    // by its model instead.
    EXPECT_EQ(chests.CurrentModelIndex(), -1); // index 0 is stored as the model itself
    EXPECT_EQ(chests.Model(), Objectives::Models()[0]);
    EXPECT_EQ(chests.StatusMessage(), "1/3");
    EXPECT_EQ(Objectives::Slot(1)->CurrentModelIndex(), 1);
    EXPECT_EQ(Objectives::Slot(1)->TargetCount(), 4);
    // One event must move the status by exactly one. Without a new subscription it would stay at
    // 1/3, and with a double one it would reach 3/3.
    Chests::ChestOpenedEvent.Raise(ChestOpenedEventArgs{});
    EXPECT_EQ(chests.StatusMessage(), "2/3");

    // An empty slot is a single false.
    Objectives::ClearAll();
    std::ostringstream empty;
    Objectives::Save(empty);
    // Four bytes of index and one false for each of the two slots. The length is explicit because
    // the literal would otherwise end at its first zero byte.
    EXPECT_EQ(empty.str(), std::string("\0\0\0\0\0\0", 6));
}

TEST_F(ObjectiveTest, GameObjectivesUseEveryTaskTypeAndEndAtTheLaunchPad) {
    const auto& models = Objectives::Models();
    // A fatal check, so that front() and back() below are never called on an empty list.
    ASSERT_GE(models.size(), 20u);
    std::set<Task> used;
    for (const Model& m : models) used.insert(m.TaskType());
    // Seven is the full set of tasks without None: Construction, Stockpile, Produce, Research,
    // Exploration, Chest and Upgrade. A new task type has to appear in the game's list and raise
    // this number.
    EXPECT_EQ(used.size(), 7u);
    EXPECT_EQ(used.count(Task::None), 0u);
    // Equality covers the reward as well as the task, so changing the first reward in the data
    // also fails here.
    EXPECT_EQ(models.front(), Model(Task::Construction, "farm", 1, 0.0f, ModelReward::Item, "chest1", 1));
    EXPECT_EQ(models.back().Type(), "launch pad");
}
