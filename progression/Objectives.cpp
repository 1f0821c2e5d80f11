/*
 * Turns the designers' JSON list into task models and deals them out in order to two slots through
 * one running index. Loading checks every entry against the resource, building, research and item
 * tables before the shared table is replaced. Create fills empty slots, and CompleteObjectiveSlot
 * moves a slot on to the next index and then raises the event. The save record holds the index and
 * both objectives but not the models list, so the table has to come from its own source.
 */
#include "progression/Objectives.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/DesignerData.h"
#include "economy/BuildingsData.h"
#include "economy/ResourcesData.h"
#include "persistence/Serializer.h"
#include "progression/ItemsData.h"
#include "progression/ResearchesData.h"
#include "progression/TableReader.h"

using Corvex::Serialization::Serializer;

namespace {
// The flag is separate from the vector so that a valid but empty list still counts as loaded and
// is not read again on each access.
struct Table {
    bool loaded = false;
    std::vector<Objective::TaskModel> models;
};
// A function-local static is built on first call, so other static objects can use it without
// depending on initialization order.
Table& TheTable() {
    static Table table;
    return table;
}

// Finds the position of the text in the names array and casts it to the enum: "Chest" matches at i
// = 6 and gives Task::Chest. The search starts at 1, so "None" is rejected like an unknown word.
// The array, the bound 8 and the enum must change together.
Objective::Task ParseTask(const std::string& text, const std::string& source, const std::string& label) {
    static const char* names[] = {"None",     "Stockpile",   "Produce", "Construction",
                                  "Research", "Exploration", "Chest",   "Upgrade"};
    for (int i = 1; i < 8; ++i)
        if (text == names[i]) return static_cast<Objective::Task>(i);
    // Nothing is returned after this call, so the function relies on Fail not returning.
    TableReader::Fail(source, label, fmt::format("task \"{0}\" is not a task type", text));
}
} // namespace

// Builds a local table and publishes it in the last statement, so a failing entry leaves the
// previous table untouched. Objectives already in a slot hold their own TaskModel and do not
// change with the table.
void Objectives::LoadFromText(const std::string& text, const std::string& sourceName) {
    using TableReader::Fail;
    using Task = Objective::Task;
    const nlohmann::json list = TableReader::ParseList(text, sourceName, "objectives");
    Table table;
    std::size_t position = 0;
    for (const auto& entry : list) {
        // Labels count from zero, so the first entry is reported as "objective 0".
        const std::string label = fmt::format("objective {0}", position++);
        if (!entry.is_object()) Fail(sourceName, label, "not an object");
        std::string task, type, reward, rewardItem;
        std::int32_t count = 0, rewardCount = 0;
        float amount = 0.0f;
        // at() throws when the key is missing, while value() supplies its default then; both throw
        // on a wrong type, such as a count written as "5". The catch turns either case into an
        // error that names the entry.
        try {
            task = entry.at("task").get<std::string>();
            type = entry.value("type", std::string());
            count = entry.value("count", 0);
            amount = entry.value("amount", 0.0f);
            reward = entry.at("reward").get<std::string>();
            rewardItem = entry.value("rewardItem", std::string());
            rewardCount = entry.at("rewardCount").get<std::int32_t>();
        } catch (const nlohmann::json::exception& e) {
            Fail(sourceName, label, fmt::format("missing or wrong field ({0})", e.what()));
        }
        const Task taskType = ParseTask(task, sourceName, label);
        switch (taskType) {
        case Task::Stockpile:
        case Task::Produce:
            if (!ResourcesData::GetDataOriginal(type))
                Fail(sourceName, label, fmt::format("\"{0}\" is not a resource type", type));
            // The negated test also rejects NaN, which amount <= 0 would let through.
            if (!(amount > 0.0f)) Fail(sourceName, label, "needs a positive amount");
            break;
        case Task::Construction:
        case Task::Upgrade:
            if (!BuildingsData::GetData(type))
                Fail(sourceName, label, fmt::format("\"{0}\" is not a building type", type));
            if (count <= 0) Fail(sourceName, label, "needs a positive count");
            break;
        // A research is either done or not, so count and amount are not checked here.
        case Task::Research:
            if (!ResearchesData::GetData(type))
                Fail(sourceName, label, fmt::format("\"{0}\" is not a research type", type));
            break;
        // Exploration and Chest land here, since ParseTask has already ruled out None; their type
        // text is not checked.
        default:
            if (count <= 0) Fail(sourceName, label, "needs a positive count");
            break;
        }
        Objective::TaskModel::Reward rewardType = Objective::TaskModel::Reward::Item;
        if (reward == "ExplorePoints")
            rewardType = Objective::TaskModel::Reward::ExplorePoints;
        else if (reward != "Item")
            Fail(sourceName, label, "reward must be \"Item\" or \"ExplorePoints\"");
        if (rewardType == Objective::TaskModel::Reward::Item && !ItemsData::GetData(rewardItem))
            Fail(sourceName, label, fmt::format("\"{0}\" is not an item type", rewardItem));
        if (rewardCount <= 0) Fail(sourceName, label, "needs a positive rewardCount");
        table.models.emplace_back(taskType, type, count, amount, rewardType, rewardItem, rewardCount);
    }
    table.loaded = true;
    // Every entry has passed by now; a load that fails earlier does not get this far.
    TheTable() = std::move(table);
}

void Objectives::LoadFromFile(const std::filesystem::path& file) {
    LoadFromText(TableReader::ReadFile(file), file.string());
}

// A table supplied earlier through LoadFromText or LoadFromFile sets loaded too, so the default
// file does not overwrite it.
void Objectives::Init() {
    if (!TheTable().loaded) LoadFromFile(DesignerData::File("objectives.json"));
}

const std::vector<Objective::TaskModel>& Objectives::Models() {
    Init();
    return TheTable().models;
}

Objective* Objectives::Slot(std::int32_t slot) {
    // Keeps the index within the array. Callers get null both for a number out of range and for an
    // empty slot, and must test for it.
    if (slot < 0 || slot > 1) return nullptr;
    return current[static_cast<std::size_t>(slot)].get();
}

// Occupied slots are skipped without drawing an index, so restored objectives survive. From a
// fresh start slot 0 gets model 0, slot 1 gets model 1 and the index ends at 2; with only slot 1
// empty and the index at 5, slot 1 gets model 5.
void Objectives::Create() {
    for (std::int32_t slot = 0; slot < 2; ++slot)
        if (!current[static_cast<std::size_t>(slot)])
            current[static_cast<std::size_t>(slot)] = std::make_unique<Objective>(slot, GetNextIndex());
}

void Objectives::CompleteObjectiveSlot(std::int32_t slot) {
    Objective* objective = Slot(slot);
    if (!objective) return;
    // The next model is assigned before the event, so handlers already see the new task; whoever
    // needs the claimed reward must read it before this call.
    objective->SetCurrentModelIndex(GetNextIndex());
    ObjectiveCompleteEvent.Raise(*objective);
}

std::int32_t Objectives::CompleteCount() {
    std::int32_t complete = 0;
    for (const auto& objective : current)
        if (objective && objective->IsComplete()) ++complete;
    return complete;
}

void Objectives::ClearAll() {
    // The event belongs to the scene's component, which a reload replaces.
    ObjectiveCompleteEvent.Clear();
    // The next Create deals from the start of the list again; the loaded table itself stays.
    objectiveIndex = 0;
    current[0].reset();
    current[1].reset();
}

void Objectives::Save(std::ostream& stream) {
    auto lock = Serializer::Lock();
    Serializer::Serialize(stream, objectiveIndex);
    Objective::Save(stream, current[0].get());
    Objective::Save(stream, current[1].get());
}

// Reads in the order Save writes: index, slot 0, slot 1. All three go into locals first, so an
// exception while reading leaves the current index and slots as they were.
void Objectives::Load(std::istream& stream) {
    auto lock = Serializer::Lock();
    const std::int32_t index = Serializer::DeserializeToInt(stream);
    auto first = Objective::Load(stream);
    auto second = Objective::Load(stream);
    objectiveIndex = index;
    current[0] = std::move(first);
    current[1] = std::move(second);
}
