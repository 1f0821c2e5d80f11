/*
 * Tracks one goal, turning a TaskModel into a description, a status text, a progress fraction and
 * a completion flag. A new model passes through Reset, CalculateReals and Init in that order: old
 * handlers are removed, targets are fixed from the present state of the game, then Init writes the
 * text, subscribes to the events the task needs and refreshes. When a relevant event arrives, its
 * handler updates the state and raises ObjectiveUpdateEvent. Load skips CalculateReals and
 * restores the saved targets, since working them out again would move the goal.
 */
#include "progression/Objective.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Log.h"
#include "economy/Building.h"
#include "economy/Buildings.h"
#include "economy/BuildingsData.h"
#include "economy/ManualHarvest.h"
#include "economy/Numbers.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"
#include "map/Map.h"
#include "persistence/Serializer.h"
#include "progression/Chests.h"
#include "progression/Exploration.h"
#include "progression/Objectives.h"
#include "progression/Researches.h"
#include "progression/ResearchesData.h"

using Corvex::Serialization::Serializer;

namespace {
// Handler slots of one objective on the shared events.
enum Slot { IncomeSlot, HarvestSlot, BuildingSlot, ModifiedSlot, ResearchSlot, ExploreSlot, ChestSlot };

// Gives 0 when no building of the type stands, so an upgrade goal can start before the first one
// is built.
std::int32_t HighestLevel(const std::string& type) {
    std::int32_t highest = 0;
    for (const auto& building : Buildings::All())
        if (building->Type() == type) highest = std::max(highest, building->Level());
    return highest;
}

std::int32_t ExploredCount() { return static_cast<std::int32_t>(Exploration::ExploredCount()); }

// A whole of 0 or less gives 1, which avoids a division by zero; 2 of 5 gives 0.4. A part larger
// than the whole is not capped here, so the refresh methods set 1 themselves on completion.
float Fraction(double part, double whole) { return whole > 0.0 ? static_cast<float>(part / whole) : 1.0f; }
} // namespace

// The order and types of these writes are the save format, and Load must read them in the same
// sequence. Objective::Save calls this while it holds a lock of its own, so Serializer::Lock has
// to permit nesting.
void Objective::TaskModel::Save(std::ostream& stream, const TaskModel& model) {
    auto lock = Serializer::Lock();
    Serializer::Serialize(stream, static_cast<std::int32_t>(model.taskType));
    Serializer::Serialize(stream, model.type);
    Serializer::Serialize(stream, model.count);
    Serializer::Serialize(stream, model.amount);
    Serializer::Serialize(stream, static_cast<std::int32_t>(model.rewardType));
    Serializer::Serialize(stream, model.rewardItem);
    Serializer::Serialize(stream, model.rewardCount);
}

Objective::TaskModel Objective::TaskModel::Load(std::istream& stream) {
    auto lock = Serializer::Lock();
    TaskModel model;
    const std::int32_t task = Serializer::DeserializeToInt(stream);
    // A number outside 0 to 7, such as 8 or -1, becomes None, for which Init subscribes to
    // nothing. The remaining fields are still read, so the stream stays in step.
    model.taskType = task >= 0 && task <= 7 ? static_cast<Task>(task) : Task::None;
    model.type = Serializer::DeserializeToString(stream).value_or("");
    model.count = Serializer::DeserializeToInt(stream);
    model.amount = Serializer::DeserializeToFloat(stream);
    const std::int32_t reward = Serializer::DeserializeToInt(stream);
    // Every number other than 1 falls back to Item.
    model.rewardType = reward == 1 ? Reward::ExplorePoints : Reward::Item;
    model.rewardItem = Serializer::DeserializeToString(stream).value_or("");
    model.rewardCount = Serializer::DeserializeToInt(stream);
    return model;
}

Objective::Objective(std::int32_t slot, std::int32_t startingModelIndex) : slot(slot) {
    SetCurrentModelIndex(startingModelIndex);
}

Objective::Objective(std::int32_t slot, const TaskModel& model) : slot(slot) { SetModel(model); }

// The handlers capture this, so they must be off the events before the object is gone.
Objective::~Objective() { Unsubscribe(); }

// An index outside the model list leaves an empty objective of task None, though currentModelIndex
// keeps the number given. Reset comes before the range check so that nothing of the previous goal
// survives in that case.
void Objective::SetCurrentModelIndex(std::int32_t index) {
    currentModelIndex = index;
    const auto& models = Objectives::Models();
    Reset();
    if (index < 0 || static_cast<std::size_t>(index) >= models.size()) return;
    model = models[static_cast<std::size_t>(index)];
    CalculateReals();
    Init();
}

// The index of -1 makes Save write the whole model. The value must not refer to this objective's
// own model, because Reset empties that before the copy.
void Objective::SetModel(const TaskModel& value) {
    Reset();
    model = value;
    currentModelIndex = -1;
    CalculateReals();
    Init();
}

// Removes handlers by the same object and slot that Init added them with. It goes through all the
// slots whatever the task, so it does not depend on model. A new subscription in Init needs its
// own slot and a line here.
void Objective::Unsubscribe() {
    ResourcePool::IncomeEvent.Remove(this, IncomeSlot);
    ManualHarvest::HarvestEvent.Remove(this, HarvestSlot);
    Buildings::BuildingEvent.Remove(this, BuildingSlot);
    Building::ModifiedEvent.Remove(this, ModifiedSlot);
    Researches::ResearchEvent.Remove(this, ResearchSlot);
    Exploration::ExploreEvent.Remove(this, ExploreSlot);
    Chests::ChestOpenedEvent.Remove(this, ChestSlot);
}

void Objective::Reset() {
    Unsubscribe();
    model = TaskModel();
    description.clear();
    statusMessage.clear();
    isComplete = false;
    progress = 0.0f;
    realCount = targetCount = 0;
    realAmount = targetAmount = 0.0f;
}

// Meant to run once per goal: a second run could move a construction or exploration target further
// away and would restart a produce or chest tally at 0. Stockpile and Research are judged from
// live state and need no values here.
void Objective::CalculateReals() {
    switch (model.TaskType()) {
    case Task::Produce:
        realAmount = 0.0f;
        targetAmount = model.Amount();
        break;
    case Task::Construction:
        realCount = model.Count();
        // With 3 buildings standing and a count of 2 the target is 5, so those already there do
        // not help.
        targetCount = Buildings::BuildingCount(model.Type()) + model.Count();
        break;
    case Task::Exploration:
        realCount = ExploredCount();
        targetCount = realCount + model.Count();
        break;
    case Task::Chest:
        realCount = 0;
        targetCount = model.Count();
        break;
    case Task::Upgrade:
        realCount = HighestLevel(model.Type());
        // The count is a level to reach, not a rise: a highest level of 3 and a count of 5 start
        // the goal at 3/5.
        targetCount = model.Count();
        break;
    default: break;
    }
}

std::string Objective::ResourceName() const {
    const Resource* resource = ResourcesData::GetDataOriginal(model.Type());
    return resource ? resource->DisplayName : model.Type();
}

std::string Objective::BuildingName() const {
    const Building::Data* data = BuildingsData::GetData(model.Type());
    return data ? data->Name : model.Type();
}

// Needs the model and its real and target values in place, whether they come from CalculateReals
// or from a save. It adds handlers without removing old ones, so an objective in use must go
// through Reset first.
void Objective::Init() {
    const std::string& type = model.Type();
    switch (model.TaskType()) {
    case Task::None: return;
    case Task::Stockpile:
        description = "Stockpile " + Numbers::GetShorthand(model.Amount(), true, true) + " " + ResourceName();
        ResourcePool::IncomeEvent.Add(
            this, [this](const StockPile& income) { OnNewIncome(income); }, IncomeSlot);
        break;
    case Task::Produce:
        description = "Produce " + Numbers::GetShorthand(targetAmount) + " " + ResourceName();
        ResourcePool::IncomeEvent.Add(
            this, [this](const StockPile& income) { OnNewIncome(income); }, IncomeSlot);
        ManualHarvest::HarvestEvent.Add(
            this, [this](GridPos position, const Stock& harvest) { OnManualHarvest(position, harvest); }, HarvestSlot);
        break;
    case Task::Construction: {
        // Never more than the map has tiles for.
        std::int32_t possible = 0;
        // The scan stops once possible exceeds targetCount, since only a shortage matters. With a
        // target of 5, 3 suitable tiles lower it to 3, while plenty of tiles end the scan at 6.
        for (int x = Map::MinCoordinate; x <= Map::MaxCoordinate && possible <= targetCount; ++x)
            for (int y = Map::MinCoordinate; y <= Map::MaxCoordinate && possible <= targetCount; ++y)
                if (Buildings::CanBuildOn(type, GridPos{x, y, 0})) ++possible;
        if (possible < targetCount) targetCount = possible;
        const std::int32_t t = targetCount;
        if (type == "city")
            description = t == 1 ? "Construct 1 City" : fmt::format("Construct {0} Cities", t);
        else if (type == "quarry")
            description = t == 1 ? "Construct 1 Quarry" : fmt::format("Construct {0} Quarries", t);
        else if (type == "ironworks")
            description = fmt::format("Construct {0} Ironworks", t);
        else if (type == "gold")
            description = t == 1 ? "Construct 1 Gold Refinery" : fmt::format("Construct {0} Gold Refineries", t);
        else if (type == "cement")
            description = t == 1 ? "Construct 1 Cement Factory" : fmt::format("Construct {0} Cement Factories", t);
        else
            description =
                t == 1 ? "Construct 1 " + BuildingName() : fmt::format("Construct {0} {1}s", t, BuildingName());
        Buildings::BuildingEvent.Add(
            this, [this](const BuildingEventArgs& args) { OnBuildingEvent(args); }, BuildingSlot);
        break;
    }
    case Task::Research: {
        const Research* research = ResearchesData::GetData(type);
        description = "Research " + (research ? research->Name() : type);
        // Research that is already complete needs no handler; the Refresh below marks it as done.
        if (!Researches::IsComplete(type))
            Researches::ResearchEvent.Add(
                this, [this](const ResearchEventArgs& args) { OnResearchCompleted(args); }, ResearchSlot);
        break;
    }
    case Task::Exploration: description = fmt::format("Explore {0} Tiles", model.Count()); break;
    case Task::Chest: description = fmt::format("Open {0} Chests", targetCount); break;
    case Task::Upgrade:
        description = fmt::format("Level {0} {1}", targetCount, BuildingName());
        Buildings::BuildingEvent.Add(
            this, [this](const BuildingEventArgs& args) { OnBuildingEvent(args); }, BuildingSlot);
        Building::ModifiedEvent.Add(
            this, [this](const BuildingEventArgs& args) { OnBuildingEvent(args); }, ModifiedSlot);
        break;
    }
    // Settles a goal that is already met, without raising ObjectiveUpdateEvent. It has to precede
    // the two checks below, which read isComplete and leave a finished exploration or chest goal
    // without a handler.
    Refresh();
    if (model.TaskType() == Task::Exploration && !isComplete)
        Exploration::ExploreEvent.Add(
            this, [this](const ExploreEventArgs& args) { OnTileExplored(args); }, ExploreSlot);
    if (model.TaskType() == Task::Chest && !isComplete)
        Chests::ChestOpenedEvent.Add(
            this, [this](const ChestOpenedEventArgs& args) { OnChestOpened(args); }, ChestSlot);
}

void Objective::Refresh() {
    switch (model.TaskType()) {
    case Task::None: break;
    case Task::Stockpile: RefreshStockpile(); break;
    case Task::Produce: RefreshProduce(); break;
    case Task::Construction: RefreshConstruction(); break;
    case Task::Research:
        isComplete = Researches::IsComplete(model.Type());
        statusMessage = isComplete ? "Complete!" : "Not Researched";
        progress = isComplete ? 1.0f : 0.0f;
        break;
    case Task::Exploration: RefreshExploration(); break;
    case Task::Chest:
    case Task::Upgrade: RefreshCounted(); break;
    }
}

// Asks the pool anew each time and keeps no tally, so a completed stockpile can become incomplete
// again after spending.
void Objective::RefreshStockpile() {
    const float amount = model.Amount();
    isComplete = ResourcePool::CanAfford(Stock(model.Type(), amount));
    const Stock held = ResourcePool::Assets()[model.Type()];
    statusMessage = (isComplete ? Numbers::GetShorthand(amount) : Numbers::GetShorthand(held.Count())) + "/" +
                    Numbers::GetShorthand(amount);
    progress = isComplete ? 1.0f : Fraction(held.amount, amount);
}

void Objective::RefreshProduce() {
    isComplete = realAmount >= targetAmount;
    // Rounded down so that an unfinished goal does not look finished: 99.6 of 100 is passed on as
    // 99.
    statusMessage = (isComplete ? Numbers::GetShorthand(targetAmount) : Numbers::GetShorthand(std::floor(realAmount))) +
                    "/" + Numbers::GetShorthand(targetAmount);
    progress = isComplete ? 1.0f : Fraction(realAmount, targetAmount);
}

// Uses the live building count and not realCount, so losing a building can undo completion.
void Objective::RefreshConstruction() {
    const std::int32_t n = Buildings::BuildingCount(model.Type());
    isComplete = n >= targetCount;
    statusMessage = isComplete ? "Complete!" : fmt::format("{0}/{1}", n, targetCount);
    progress = isComplete ? 1.0f : Fraction(n, targetCount);
}

// The target is a total, but the status counts from the start of the goal. With 10 tiles explored
// and a count of 5 the target is 15; at 12 explored, a is 5 + 12 - 15 = 2, which gives 2/5 and a
// progress of 0.4.
void Objective::RefreshExploration() {
    const std::int32_t e = ExploredCount();
    isComplete = e >= targetCount;
    if (isComplete) {
        statusMessage = "Complete!";
        progress = 1.0f;
        return;
    }
    // 64-bit: a target read from a damaged save may lie anywhere in the int range.
    const std::int64_t a = std::int64_t{model.Count()} + e - targetCount;
    statusMessage = fmt::format("{0}/{1}", a, model.Count());
    progress = Fraction(a, model.Count());
}

// Serves chest and upgrade goals, whose realCount is kept up to date by the event handlers.
void Objective::RefreshCounted() {
    isComplete = realCount >= targetCount;
    statusMessage = isComplete ? "Complete!" : fmt::format("{0}/{1}", realCount, targetCount);
    progress = isComplete ? 1.0f : Fraction(realCount, targetCount);
}

void Objective::OnNewIncome(const StockPile& income) {
    const Task task = model.TaskType();
    if (task != Task::Stockpile && task != Task::Produce) {
        Log::PrintError("(Objective.OnNewIncome) Event call on incompatible task type! Task: {0}",
                        static_cast<std::int32_t>(task));
        return;
    }
    // The tally stops growing on completion, and income of 0 or less is skipped, so realAmount
    // does not fall. A stockpile goal adds nothing here, as Refresh reads the pool.
    if (task == Task::Produce && !isComplete) {
        const double gained = income[model.Type()].amount;
        if (gained > 0.0) realAmount += static_cast<float>(gained);
    }
    Refresh();
    ObjectiveUpdateEvent.Raise(*this);
}

void Objective::OnManualHarvest(GridPos, const Stock& harvest) {
    if (model.TaskType() != Task::Produce || harvest.resource != model.Type()) return;
    // Harvests add to the same tally as income, and likewise only until completion.
    if (!isComplete) realAmount += static_cast<float>(harvest.amount);
    Refresh();
    ObjectiveUpdateEvent.Raise(*this);
}

void Objective::OnBuildingEvent(const BuildingEventArgs& args) {
    const Building* building = args.TriggeringBuilding;
    if (!building || building->Type() != model.Type()) return;
    if (model.TaskType() == Task::Upgrade) {
        // Removing a building at or above the known highest level calls for a new scan. Otherwise
        // only a higher level matters: with realCount at 4, a level 5 building raises it, while
        // level 3 returns without an update.
        if (args.IsRemoved && building->Level() >= realCount)
            realCount = HighestLevel(model.Type());
        else if (building->Level() > realCount)
            realCount = building->Level();
        else
            return;
    } else if (model.TaskType() != Task::Construction) {
        return;
    }
    Refresh();
    ObjectiveUpdateEvent.Raise(*this);
}

void Objective::OnResearchCompleted(const ResearchEventArgs& args) {
    if (model.TaskType() != Task::Research || args.Research != model.Type() || !args.Completed) return;
    // Set directly instead of through Refresh, so the result does not depend on whether Researches
    // already reports completion while the event is raised.
    isComplete = true;
    statusMessage = "Complete!";
    progress = 1.0f;
    ObjectiveUpdateEvent.Raise(*this);
}

void Objective::OnTileExplored(const ExploreEventArgs&) {
    if (model.TaskType() != Task::Exploration) return;
    Refresh();
    ObjectiveUpdateEvent.Raise(*this);
}

void Objective::OnChestOpened(const ChestOpenedEventArgs&) {
    if (model.TaskType() != Task::Chest) return;
    // Each opened chest counts as one, whatever its type.
    ++realCount;
    Refresh();
    ObjectiveUpdateEvent.Raise(*this);
}

void Objective::Save(std::ostream& stream, const Objective* objective) {
    auto lock = Serializer::Lock();
    // A missing objective is saved as a single false, which Load turns back into a null pointer.
    Serializer::Serialize(stream, objective != nullptr);
    if (!objective) return;
    Serializer::Serialize(stream, objective->slot);
    const bool byIndex = objective->currentModelIndex > 0;
    // Tells Load whether an index or a whole model comes next.
    Serializer::Serialize(stream, byIndex);
    if (byIndex)
        Serializer::Serialize(stream, objective->currentModelIndex);
    else
        TaskModel::Save(stream, objective->model);
    Serializer::Serialize(stream, objective->realCount);
    Serializer::Serialize(stream, objective->targetCount);
    Serializer::Serialize(stream, objective->realAmount);
    Serializer::Serialize(stream, objective->targetAmount);
}

std::unique_ptr<Objective> Objective::Load(std::istream& stream) {
    auto lock = Serializer::Lock();
    if (!Serializer::DeserializeToBool(stream)) return nullptr;
    std::unique_ptr<Objective> objective(new Objective());
    objective->slot = Serializer::DeserializeToInt(stream);
    if (Serializer::DeserializeToBool(stream)) {
        objective->currentModelIndex = Serializer::DeserializeToInt(stream);
        const auto& models = Objectives::Models();
        const std::int32_t index = objective->currentModelIndex;
        // The model is taken from the present list, so changes to that list show after loading,
        // while the counts and targets below stay as saved. An index outside the list gives an
        // empty model.
        objective->model = index >= 0 && static_cast<std::size_t>(index) < models.size()
                               ? models[static_cast<std::size_t>(index)]
                               : TaskModel();
    } else {
        objective->model = TaskModel::Load(stream);
    }
    // Read even when the model ended up empty, so that the next record starts at the right place.
    objective->realCount = Serializer::DeserializeToInt(stream);
    objective->targetCount = Serializer::DeserializeToInt(stream);
    objective->realAmount = Serializer::DeserializeToFloat(stream);
    objective->targetAmount = Serializer::DeserializeToFloat(stream);
    // Must come last, because the texts, the handlers and the refresh depend on the values just
    // read.
    objective->Init();
    return objective;
}
