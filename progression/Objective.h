// Objective: one task in an objective slot (stockpile, produce, construct, research, explore, open chests,
// upgrade), kept up to date from the game's events, with its texts, progress and save record.
#pragma once
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "core/Event.h"
#include "core/GridPos.h"
#include "economy/Stock.h"
#include "economy/StockPile.h"
#include "economy/clampedfloat.h"

// The handlers below take these by reference, so a declaration is enough here; code that reads
// their fields needs the full definitions.
struct BuildingEventArgs;
struct ChestOpenedEventArgs;
struct ExploreEventArgs;
struct ResearchEventArgs;

class Objective {
public:
    // The numbers are a contract with ParseTask in Objectives.cpp, which casts a name's position
    // in its array to this type: "Research" stands at position 4 and becomes Research = 4. Insert
    // or reorder values in both places together.
    enum class Task : std::int32_t {
        None = 0,
        Stockpile = 1,
        Produce = 2,
        Construction = 3,
        Research = 4,
        Exploration = 5,
        Chest = 6,
        Upgrade = 7
    };

    // One entry of the objectives list, set as a whole because it has no setters. The table loader
    // decides which fields count: Stockpile and Produce need a resource in type and a positive
    // amount, Construction and Upgrade a building and a positive count, Research just a research
    // type, Exploration and Chest a positive count.
    class TaskModel {
    public:
        // With Item, the table loader requires rewardItem to name a known item; with ExplorePoints
        // that text is kept unchecked.
        enum class Reward : std::int32_t { Item = 0, ExplorePoints = 1 };

        // Yields the empty task: Task::None with zero count, amount and reward count.
        TaskModel() = default;
        // The parameters hide the members of the same name, so std::move(type) empties the
        // parameter and not the member being built.
        TaskModel(Task taskType, std::string type, std::int32_t count, float amount, Reward rewardType,
                  std::string rewardItem, std::int32_t rewardCount)
            : taskType(taskType), type(std::move(type)), count(count), amount(amount), rewardType(rewardType),
              rewardItem(std::move(rewardItem)), rewardCount(rewardCount) {}

        Task TaskType() const { return taskType; }
        const std::string& Type() const { return type; }
        std::int32_t Count() const { return count; }
        float Amount() const { return amount; }
        Reward RewardType() const { return rewardType; }
        const std::string& RewardItem() const { return rewardItem; }
        std::int32_t RewardCount() const { return rewardCount; }

        // Compares member by member, with amount compared exactly; a field added later joins the
        // comparison without further work.
        friend bool operator==(const TaskModel&, const TaskModel&) = default;

        static void Save(std::ostream& stream, const TaskModel& model);
        static TaskModel Load(std::istream& stream);

    private:
        Task taskType = Task::None;
        std::string type;
        std::int32_t count = 0;
        float amount = 0.0f;
        Reward rewardType = Reward::Item;
        std::string rewardItem;
        std::int32_t rewardCount = 0;
    };

    // Raised after every progress change that a game event caused.
    Event<Objective&> ObjectiveUpdateEvent;

    Objective(std::int32_t slot, std::int32_t startingModelIndex);
    Objective(std::int32_t slot, const TaskModel& model);
    ~Objective();
    // Deleting the copy also suppresses the implicit move, so an objective keeps one address for
    // life. Objectives therefore holds each one through a unique_ptr and moves the pointer
    // instead.
    Objective(const Objective&) = delete;
    Objective& operator=(const Objective&) = delete;

    std::int32_t Slot() const { return slot; }
    std::int32_t CurrentModelIndex() const { return currentModelIndex; }
    // Assigns that entry of the model list; an index outside it leaves the slot with the empty task.
    void SetCurrentModelIndex(std::int32_t index);
    const TaskModel& Model() const { return model; }
    void SetModel(const TaskModel& value);
    const std::string& Description() const { return description; }
    bool IsComplete() const { return isComplete; }
    const std::string& StatusMessage() const { return statusMessage; }
    clampedfloat Progress() const { return progress; }
    std::int32_t RealCount() const { return realCount; }
    std::int32_t TargetCount() const { return targetCount; }
    float RealAmount() const { return realAmount; }
    float TargetAmount() const { return targetAmount; }

    void OnNewIncome(const StockPile& income);
    void OnManualHarvest(GridPos position, const Stock& harvest);
    void OnBuildingEvent(const BuildingEventArgs& args);
    void OnResearchCompleted(const ResearchEventArgs& args);
    void OnTileExplored(const ExploreEventArgs& args);
    void OnChestOpened(const ChestOpenedEventArgs& args);

    // A missing objective writes only false.
    static void Save(std::ostream& stream, const Objective* objective);
    // None for a slot saved empty.
    static std::unique_ptr<Objective> Load(std::istream& stream);

private:
    // Private, so std::make_unique cannot reach it and an objective without a slot or model can be
    // built just by the class's own members.
    Objective() = default;
    void Reset();
    void Unsubscribe();
    void CalculateReals();
    void Init();
    void Refresh();
    void RefreshStockpile();
    void RefreshProduce();
    void RefreshConstruction();
    void RefreshExploration();
    void RefreshCounted();
    std::string ResourceName() const;
    std::string BuildingName() const;

    std::int32_t slot = 0;
    // Starts below the first list index, 0, so a fresh object does not point at a real entry.
    std::int32_t currentModelIndex = -1;
    TaskModel model;
    std::string description;
    bool isComplete = false;
    std::string statusMessage;
    clampedfloat progress;
    std::int32_t realCount = 0;
    std::int32_t targetCount = 0;
    float realAmount = 0.0f;
    float targetAmount = 0.0f;
};
