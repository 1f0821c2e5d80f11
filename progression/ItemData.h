// ItemData: one item type as the designers define it (data/items.json).
#pragma once
#include <cstdint>
#include <string>

class ItemData {
public:
    enum class Classification : std::int32_t { Chest = 0, Bonus = 1, Basic = 2 };

    std::string type;
    std::string name;
    std::string icon;              // art-asset name
    std::string frequency;         // "common", "rare", "very rare" or "legendary"
    std::int32_t frequencyInt = 0; // panel style 0 plain, 1 bronze, 2 silver, 3 gold
    Classification itemClass = Classification::Basic;

    const std::string& Type() const { return type; }
    const std::string& Name() const { return name; }
    const std::string& Icon() const { return icon; }
    const std::string& Frequency() const { return frequency; }
    std::int32_t FrequencyInt() const { return frequencyInt; }
    Classification ItemClass() const { return itemClass; }
};
