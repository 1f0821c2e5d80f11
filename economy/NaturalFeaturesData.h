// The natural features that world generation places on tiles (data/features.json): forest, mountain, deposit ...
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct NaturalFeature {
    std::string displayName;
    std::string type;
    std::int32_t seedIndex = 0;
    // Drawing variants as art-asset names; the presenter picks one per tile.
    std::vector<std::string> defaultSpriteVariants;
    std::vector<std::string> defaultTileVariants;

    const std::string& DisplayName() const { return displayName; }
    const std::string& Type() const { return type; }
    std::int32_t SeedIndex() const { return seedIndex; }
    const std::vector<std::string>& DefaultSpriteVariants() const { return defaultSpriteVariants; }
    const std::vector<std::string>& DefaultTileVariants() const { return defaultTileVariants; }
};

class NaturalFeaturesData {
public:
    // The designers' list in file order; read from data/features.json on first use.
    static constexpr int MaxVariants = 64;

    static const std::vector<std::shared_ptr<const NaturalFeature>>& NaturalFeaturesList();
    // None for a type not in the table.
    static std::shared_ptr<const NaturalFeature> GetData(const std::string& type);

    // Reads the table; a data error throws with the file, the entry and what is wrong.
    static void Load(const std::string& path);
    static void SetAll(std::vector<NaturalFeature> features);
    static void ClearAll();
};
