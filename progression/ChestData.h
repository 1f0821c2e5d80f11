// ChestData: what a chest of one level can give (data/chests.json), and the drawn reward.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "economy/Stock.h"

// The numbers matter: Chests adds 1 to build the item type (Gold, 3, is "chest4"), passes them to
// the interface, and loops from 0 to 3 to check that each level has a record.
enum class ChestLevel : std::int32_t { Wood = 0, Bronze = 1, Silver = 2, Gold = 3 };

struct ChestData {
    ChestLevel chestType = ChestLevel::Wood;
    // With 100 here and a resource Value of 4, the floor is 25 units.
    std::int32_t minResourceReward = 0;      // in value units: divided by the resource's Value
    // With 60 here and a capacity of 2.5, the reward is 150 units, unless the floor is higher.
    std::int32_t resourceTimeMultiplier = 0; // seconds of base revenue capacity
    std::vector<std::string> resourceBlacklist;
    std::int32_t minExplorePointReward = 0;
    std::int32_t maxExplorePointReward = 0; // inclusive
    // This default stands when the file omits the field.
    std::int32_t explorePointChance = 30;   // percent
    std::vector<std::string> bonusItemWhitelist;
    std::int32_t bonusChance = 0; // percent
    std::vector<std::string> efficiencyItemWhitelist;
    // With bonusChance 20 and 50 here, about 10 rolls in 100 give an efficiency item.
    std::int32_t efficiencyChance = 0; // percent, within a bonus reward

    ChestLevel ChestType() const { return chestType; }
    std::int32_t MinResourceReward() const { return minResourceReward; }
    std::int32_t ResourceTimeMultiplier() const { return resourceTimeMultiplier; }
    const std::vector<std::string>& ResourceBlacklist() const { return resourceBlacklist; }
    std::int32_t MinExplorePointReward() const { return minExplorePointReward; }
    std::int32_t MaxExplorePointReward() const { return maxExplorePointReward; }
    std::int32_t ExplorePointChance() const { return explorePointChance; }
    const std::vector<std::string>& BonusItemWhitelist() const { return bonusItemWhitelist; }
    std::int32_t BonusChance() const { return bonusChance; }
    const std::vector<std::string>& EfficiencyItemWhitelist() const { return efficiencyItemWhitelist; }
    std::int32_t EfficiencyChance() const { return efficiencyChance; }
};

// Type tells which one of the other members is filled; the rest keep their defaults.
struct Reward {
    enum class RewardType : std::int32_t { Resources = 0, ExplorePoints = 1, Bonus = 2 };
    RewardType Type = RewardType::Resources;
    Stock resourceReward;
    std::int32_t explorePointsReward = 0;
    std::string bonusItemType;
};

struct ChestOpenedEventArgs {
    ChestLevel Level = ChestLevel::Wood;
    // Held by value, so it stays valid after Chests resets its own reward.
    Reward reward;
};
