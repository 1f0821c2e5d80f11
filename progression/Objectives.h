// Objectives: the designers' ordered list of task models, the two objective slots, claiming, and the save
// record.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/Event.h"
#include "progression/Objective.h"

class Objectives {
public:
    // Raised when a slot has been claimed and given its next model.
    static inline Event<Objective&> ObjectiveCompleteEvent;

    static const std::vector<Objective::TaskModel>& Models();
    // Slot 0 and 1; an entry may be empty.
    static const std::array<std::unique_ptr<Objective>, 2>& Current() { return current; }
    static Objective* Slot(std::int32_t slot);
    static std::int32_t ObjectiveIndex() { return objectiveIndex; }

    // The component's creation: each empty slot gets the next model, slot 0 first.
    static void Create();
    // The index of the next model to hand out, then counts it as handed out.
    static std::int32_t GetNextIndex() { return objectiveIndex++; }
    // Gives the slot its next model and raises ObjectiveCompleteEvent (the caller pays the claimed reward).
    static void CompleteObjectiveSlot(std::int32_t slot);
    // How many of the two slots hold a complete objective (the objectives tab's badge).
    static std::int32_t CompleteCount();

    static void ClearAll();
    static void Save(std::ostream& stream);
    static void Load(std::istream& stream);

    static void LoadFromFile(const std::filesystem::path& file);
    static void LoadFromText(const std::string& text, const std::string& sourceName = "objectives.json");
    static void Init();

private:
    static inline std::array<std::unique_ptr<Objective>, 2> current;
    static inline std::int32_t objectiveIndex = 0;
};
