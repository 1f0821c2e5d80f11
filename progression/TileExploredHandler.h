// TileExploredHandler: the rewards of exploring a tile, an item find rolled per tile or the gold chest of a
// treasure mark; holds the item find table ("itemFindChances" of data/exploration.json).
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/GridPos.h"
#include "core/Vec.h"
#include "progression/Exploration.h"
#include "progression/ItemFindChance.h"

class TileExploredHandler {
public:
    // Subscribes the rewards while true; setting it never subscribes twice. The component sets it when
    // created.
    static bool DoExploreRewards() { return doExploreRewards; }
    static void SetDoExploreRewards(bool value);

    static const std::vector<ItemFindChance>& ItemProbabilities();
    static void OnExplore(const ExploreEventArgs& args);
    // The item a roll r in [0, 1000) finds with the researches now complete; none when the table ends first.
    static std::optional<std::string> FindItem(int roll);
    // An entry's chance with the researches now complete: x 2 with "sharp eye 2", x 1.5 rounded half to even
    // with "sharp eye".
    static std::int32_t EffectiveChance(std::int32_t findChance);
    // The screen point of a tile's centre through the game camera (the origin without one).
    static Vec2 ScreenPoint(GridPos position);

    static void LoadFromFile(const std::filesystem::path& file);
    static void LoadFromText(const std::string& text, const std::string& sourceName = "exploration.json");
    static void Init();

private:
    static inline bool doExploreRewards = false;
};
