// Chests: offering, opening and rewarding the four levels of chest items, with the chest-opened event.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "core/Event.h"
#include "progression/ChestData.h"

class Chests {
public:
    using Level = ChestLevel;

    static inline Event<const ChestOpenedEventArgs&> ChestOpenedEvent;

    // "chest1" ... "chest4" to their level; none for any other type.
    static std::optional<Level> LevelOf(const std::string& chestType);
    static std::string ChestType(Level level);

    static const std::map<Level, ChestData>& ChestsByType();

    // Offers the chest (open now or later); ignored while a chest is in use.
    static void Use(const std::string& chestType);
    static void Use(Level level);
    static void UnlockChest();
    static void CancelUse();
    // Takes the chest from the inventory, draws its reward and pays it (raising ChestOpenedEvent), then shows
    // the opening until the player accepts.
    static void OpenChest();
    // Pays a reward into the model and raises ChestOpenedEvent for the level in use.
    static void GrantReward(const Reward& reward);
    // The opening accepted: the chest in use is finished (its reward was paid at the opening).
    static void AcceptRewardButtonTouch();
    static void OnChestFinished();
    // Draws a reward for the chest data from the general random source (and keeps it as the chest's reward).
    static Reward SetReward(const ChestData& data);

    static bool UsingChest() { return usingChest; }
    static Level CurrentLevel() { return chestLevel; }
    static const std::optional<Reward>& ChestReward() { return chestReward; }

    static void LoadFromFile(const std::filesystem::path& file);
    static void LoadFromText(const std::string& text, const std::string& sourceName = "chests.json");
    static void Init();
    // Ends any chest in use and removes the event's handlers (the component goes with the scene).
    static void ClearAll();

private:
    static inline bool usingChest = false;
    static inline Level chestLevel = Level::Wood;
    static inline std::optional<Reward> chestReward;
};
