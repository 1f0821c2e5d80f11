/*
 * Takes one chest at a time from offer to paid reward, and loads the table of what each level
 * gives. Use shows the offer and marks a chest as in use; accepting leads to OpenChest, cancelling
 * to CancelUse. OpenChest removes the item, lets SetReward draw and store the reward, and pays it
 * through GrantReward. The stored reward and the in-use flag then block further openings until
 * OnChestFinished clears them and releases the input held by Use.
 */
#include "progression/Chests.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/DesignerData.h"
#include "core/GameInterface.h"
#include "core/Log.h"
#include "core/Prompt.h"
#include "economy/ResourceNetworkValues.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"
#include "engine/RandomSource.h"
#include "progression/Bonuses.h"
#include "progression/Exploration.h"
#include "progression/Inventory.h"
#include "progression/ItemsData.h"
#include "progression/TableReader.h"

namespace {
struct Table {
    bool loaded = false;
    // Once loaded, this has a record for all four levels, so OpenChest can look one up with at().
    std::map<ChestLevel, ChestData> byLevel;
};
Table& TheTable() {
    static Table table;
    return table;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    for (const std::string& entry : list)
        if (entry == value) return true;
    return false;
}

// Checks that each item is in the list matching its kind: an item whose efficiencyBonus is 0.1 is
// refused in bonusItemWhitelist. The lookup loads the bonus table if needed, so loading chests can
// also fail on the bonuses file. The code relies on Fail not returning, since modifier is
// dereferenced right after the null test.
void CheckBonusList(const std::vector<std::string>& list, bool efficiency, const std::string& source,
                    const std::string& label) {
    for (const std::string& type : list) {
        const ResourceModifier* modifier = Bonuses::GetItemBonusModifier(type);
        if (!modifier) TableReader::Fail(source, label, fmt::format("\"{0}\" is not a bonus item", type));
        if (efficiency != (modifier->efficiencyBonus != 0.0f))
            TableReader::Fail(source, label,
                              fmt::format("\"{0}\" belongs in the {1} list", type,
                                          efficiency ? "bonusItemWhitelist" : "efficiencyItemWhitelist"));
    }
}
} // namespace

std::optional<Chests::Level> Chests::LevelOf(const std::string& chestType) {
    if (chestType == "chest1") return Level::Wood;
    if (chestType == "chest2") return Level::Bronze;
    if (chestType == "chest3") return Level::Silver;
    if (chestType == "chest4") return Level::Gold;
    return std::nullopt;
}

// The inverse of LevelOf; both must agree, because the result is used as the inventory key.
std::string Chests::ChestType(Level level) { return "chest" + std::to_string(static_cast<int>(level) + 1); }

void Chests::LoadFromText(const std::string& text, const std::string& sourceName) {
    using TableReader::Fail;
    const nlohmann::json list = TableReader::ParseList(text, sourceName, "chests");
    Table table;
    std::size_t position = 0;
    for (const auto& entry : list) {
        std::string label = fmt::format("entry {0}", position++);
        if (!entry.is_object()) Fail(sourceName, label, "not an object");
        ChestData d;
        try {
            const std::string type = entry.at("chestType").get<std::string>();
            // From here on errors name the chest type instead of the position in the list.
            label = type;
            auto level = LevelOf(type);
            if (!level) Fail(sourceName, label, "chestType must be one of \"chest1\" to \"chest4\"");
            d.chestType = *level;
            d.minResourceReward = entry.at("minResourceReward").get<std::int32_t>();
            d.resourceTimeMultiplier = entry.at("resourceTimeMultiplier").get<std::int32_t>();
            d.resourceBlacklist = entry.value("resourceBlacklist", std::vector<std::string>{});
            d.minExplorePointReward = entry.at("minExplorePointReward").get<std::int32_t>();
            d.maxExplorePointReward = entry.at("maxExplorePointReward").get<std::int32_t>();
            // value() falls back to the default only when the key is absent; a value of the wrong
            // type still throws and is reported below. Fields read with at() are required.
            d.explorePointChance = entry.value("explorePointChance", d.explorePointChance);
            d.bonusItemWhitelist = entry.value("bonusItemWhitelist", std::vector<std::string>{});
            d.bonusChance = entry.at("bonusChance").get<std::int32_t>();
            d.efficiencyItemWhitelist = entry.value("efficiencyItemWhitelist", std::vector<std::string>{});
            d.efficiencyChance = entry.at("efficiencyChance").get<std::int32_t>();
        } catch (const nlohmann::json::exception& e) {
            Fail(sourceName, label, fmt::format("missing or wrong field ({0})", e.what()));
        }
        if (d.minResourceReward < 0 || d.resourceTimeMultiplier < 0)
            Fail(sourceName, label, "resource reward values must not be negative");
        if (d.minExplorePointReward < 0 || d.maxExplorePointReward < d.minExplorePointReward)
            Fail(sourceName, label, "needs 0 <= minExplorePointReward <= maxExplorePointReward");
        // Explore points and bonus share one roll of 100, so their sum is limited: 30 and 70 are
        // allowed and leave no room for resources. efficiencyChance belongs to a second roll and
        // has its own limit of 100.
        if (d.explorePointChance < 0 || d.bonusChance < 0 || d.explorePointChance + d.bonusChance > 100 ||
            d.efficiencyChance < 0 || d.efficiencyChance > 100)
            Fail(sourceName, label, "chances are percentages, and explorePointChance + bonusChance <= 100");
        // An empty list would be indexed when its reward is drawn.
        if (d.bonusChance > 0 && d.bonusItemWhitelist.empty())
            Fail(sourceName, label, "bonusChance above 0 needs a bonusItemWhitelist");
        if (d.bonusChance > 0 && d.efficiencyChance > 0 && d.efficiencyItemWhitelist.empty())
            Fail(sourceName, label, "efficiencyChance above 0 needs an efficiencyItemWhitelist");
        CheckBonusList(d.bonusItemWhitelist, false, sourceName, label);
        CheckBonusList(d.efficiencyItemWhitelist, true, sourceName, label);
        for (const std::string& r : d.resourceBlacklist)
            if (!ResourcesData::GetDataOriginal(r))
                Fail(sourceName, label, fmt::format("resourceBlacklist names \"{0}\", which is not a resource", r));
        if (!table.byLevel.emplace(d.chestType, d).second) Fail(sourceName, label, "level listed twice");
    }
    // A missing level is refused here, at load, rather than surfacing as an exception when a
    // player opens that chest.
    for (int level = 0; level < 4; ++level)
        if (table.byLevel.count(static_cast<Level>(level)) == 0)
            Fail(sourceName, "file", fmt::format("no record for \"chest{0}\"", level + 1));
    table.loaded = true;
    TheTable() = std::move(table);
}

void Chests::LoadFromFile(const std::filesystem::path& file) {
    LoadFromText(TableReader::ReadFile(file), file.string());
}

void Chests::Init() {
    if (!TheTable().loaded) LoadFromFile(DesignerData::File("chests.json"));
}

const std::map<Chests::Level, ChestData>& Chests::ChestsByType() {
    Init();
    return TheTable().byLevel;
}

void Chests::Use(const std::string& chestType) {
    if (usingChest) return;
    if (auto level = LevelOf(chestType)) Use(*level);
}

void Chests::Use(Level level) {
    if (usingChest) return;
    Prompt* offer = GameInterface::Current().ShowTreasure(static_cast<int>(level));
    // Nothing to answer: the chest stays in the inventory, unused.
    if (!offer) return;
    // Set only once an offer exists. Set any earlier, a missing prompt would leave the flag on and
    // block each later Use.
    usingChest = true;
    chestLevel = level;
    offer->OnAccept = [] { UnlockChest(); };
    offer->OnCancel = [] { CancelUse(); };
    GameInterface::Current().HoldInput();
}

void Chests::UnlockChest() { OpenChest(); }

// Serves both the player's refusal and OpenChest finding no chest left; in both cases nothing has
// been taken or paid.
void Chests::CancelUse() {
    usingChest = false;
    GameInterface::Current().ReleaseInput();
}

// The chest leaves the inventory and its reward is paid in the same step, so a save at any moment holds
// either the chest or its reward; the opening only shows it until the player accepts.
void Chests::OpenChest() {
    // The stored reward marks a chest already opened. Without that test, a second accept before
    // the reward is acknowledged would take another chest of the level and pay again.
    if (!usingChest || chestReward) return;
    // Counted again at opening, since the inventory may have changed while the offer was on
    // screen.
    if (Inventory::GetCount(ChestType(chestLevel)) <= 0) {
        CancelUse();
        return;
    }
    Inventory::Remove(ChestType(chestLevel));
    const Reward reward = SetReward(ChestsByType().at(chestLevel));
    GrantReward(reward);
    GameInterface::Current().ShowChestOpening(static_cast<int>(chestLevel), reward, [] { AcceptRewardButtonTouch(); });
}

void Chests::GrantReward(const Reward& reward) {
    switch (reward.Type) {
    case Reward::RewardType::Bonus:
        // The bonus arrives as an inventory item and takes effect only when it is used later.
        Inventory::Add(reward.bonusItemType);
        Log::Print("You were given " + reward.bonusItemType + " bonus.");
        break;
    case Reward::RewardType::ExplorePoints:
        Exploration::AddExplorePoints(reward.explorePointsReward, false);
        Log::Print("You were given {0} explore points.", reward.explorePointsReward);
        break;
    case Reward::RewardType::Resources: {
        const std::string& type = reward.resourceReward.resource;
        const ResourceNetworkValues* flow = ResourcePool::RealResourceFlow();
        // Both flags must be worked out before AddAsset, which changes the amount they depend on.
        // The network is rebuilt only if the payment can alter the flow: with no assets and a
        // capacity of 5, a reward of 300 triggers it; with 10 already held and no negative
        // revenue, it does not.
        const bool draining = flow && flow->GrossRevenues[type].amount < 0.0;
        const bool startsFlowing =
            !(ResourcePool::Assets()[type].amount > 0.0) && ResourcePool::RevenuesCapacity()[type].amount > 0.0;
        ResourcePool::AddAsset(reward.resourceReward);
        if (draining || startsFlowing) ResourcePool::Rebuild();
        Log::Print("You were given {0}.", reward.resourceReward.ToString());
        break;
    }
    }
    // Raised after the payment, so handlers see the model with the reward in it.
    if (ChestOpenedEvent.HasHandlers()) ChestOpenedEvent.Raise(ChestOpenedEventArgs{chestLevel, reward});
}

void Chests::AcceptRewardButtonTouch() {
    // A repeated touch finds no reward and stops here, so input is not released twice for one
    // hold.
    if (!chestReward) return;
    OnChestFinished();
}

void Chests::OnChestFinished() {
    chestReward.reset();
    usingChest = false;
    GameInterface::Current().ReleaseInput();
}

// One roll picks the kind of reward. With explorePointChance 30 and bonusChance 20, rolls 0 to 29
// give explore points, 30 to 49 a bonus and 50 to 99 resources. When nothing is left to explore,
// the roll runs from 30 to 99, so the bonus chance rises from 20 in 100 to 20 in 70. Each path
// stores the result in chestReward before returning, which OpenChest and AcceptRewardButtonTouch
// depend on.
Reward Chests::SetReward(const ChestData& data) {
    using engine::RandomSource;
    Reward reward;
    // With nothing left to explore the roll starts above the explore-points range.
    const int roll = Exploration::UnexploredDistances.empty() ? RandomSource::Range(data.explorePointChance, 100)
                                                              : RandomSource::Range(0, 100);
    const std::vector<std::string>* bonusList = nullptr;
    if (roll < data.explorePointChance) {
        reward.Type = Reward::RewardType::ExplorePoints;
        // Range excludes its upper bound, hence the + 1: a reward of 5 to 8 is drawn with Range(5,
        // 9).
        reward.explorePointsReward = RandomSource::Range(data.minExplorePointReward, data.maxExplorePointReward + 1);
        chestReward = reward;
        return reward;
    }
    if (roll < data.explorePointChance + data.bonusChance) {
        // An efficiency item can only be applied to a resource with components (see
        // Bonuses::CanApplyTo), so it is considered only if the pool holds one. "workers" is
        // passed over because the bonus prompt does not offer it.
        bool anyWithComponents = false;
        for (const Stock& asset : ResourcePool::Assets()) {
            if (asset.resource == "workers") continue;
            const Resource* definition = ResourcesData::GetDataOriginal(asset.resource);
            if (definition && !definition->Components.empty()) {
                anyWithComponents = true;
                break;
            }
        }
        bonusList = &data.bonusItemWhitelist;
        // The second random number is drawn only if the first condition holds, so the count of
        // draws depends on the pool's contents.
        if (anyWithComponents && RandomSource::Range(0, 100) < data.efficiencyChance)
            bonusList = &data.efficiencyItemWhitelist;
        // Loaded records already satisfy this; the test covers a ChestData that did not come
        // through the loader.
        if (!bonusList->empty()) {
            reward.Type = Reward::RewardType::Bonus;
            reward.bonusItemType =
                (*bonusList)[static_cast<std::size_t>(RandomSource::Range(0, static_cast<int>(bonusList->size())))];
            chestReward = reward;
            return reward;
        }
        // A record without items to give falls through to a resource reward.
    }
    reward.Type = Reward::RewardType::Resources;
    // Draws from the full list and repeats while the type is blacklisted or not in the pool. The
    // cap on draws ends the loop when no resource qualifies.
    const auto& resources = ResourcesData::ResourceListOriginal();
    std::string type;
    for (int draw = 0; draw < 10000 && !resources.empty() &&
                       (Contains(data.resourceBlacklist, type) || !ResourcePool::Contains(type));
         ++draw)
        type = resources[static_cast<std::size_t>(RandomSource::Range(0, static_cast<int>(resources.size())))].Type;
    // nearbyint rounds halves to the even number in the default rounding mode: 60 seconds at 0.375
    // is 22.5 and becomes 22.
    const double base = std::nearbyint(static_cast<double>(data.resourceTimeMultiplier) *
                                       ResourcePool::RevenuesCapacityOriginal()[type].amount);
    const Resource* definition = ResourcesData::GetDataOriginal(type);
    // A resource of no worth sets no floor (the division would make it infinite).
    const float floorValue =
        definition && definition->Value > 0.0f ? static_cast<float>(data.minResourceReward) / definition->Value : 0.0f;
    // The larger of the two wins. With minResourceReward 100 and Value 8 the floor is 12.5:
    // against a base of 10 it pays 12 (half to even), against a base of 150 it pays 150.
    const double amount = floorValue > base ? static_cast<double>(std::nearbyint(floorValue)) : base;
    reward.resourceReward = Stock(type, amount);
    chestReward = reward;
    return reward;
}

// The loaded chest table is kept, so the next use does not read the file again.
void Chests::ClearAll() {
    usingChest = false;
    chestReward.reset();
    ChestOpenedEvent.Clear();
}
