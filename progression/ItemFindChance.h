// ItemFindChance: one entry of the items that exploring a tile can find, with its chance per mille.
#pragma once
#include <cstdint>
#include <string>

struct ItemFindChance {
    std::string ItemType = "chest1";
    std::int32_t FindChance = 25;
    // Research that must be complete for the entry to count; empty for none. (Spelled as the data has it.)
    std::string Prerequsite;
};
