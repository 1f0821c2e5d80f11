// The drawn natural features: forest, mountain, oil deposit and ocean deposit, in several variants each.
#pragma once
#include <string>
#include <vector>

#include "assets/ArtImage.h"

class FeatureArt {
public:
    // The features that have drawn art, with their variant counts.
    static const std::vector<std::string>& Features();
    static int VariantCount(const std::string& feature);
    // Variant `index` (0 ... count - 1) of a feature; an unknown feature gets a plain marker stone.
    static ArtImage Variant(const std::string& feature, int index);
    static std::string Name(const std::string& feature, int index) {
        return "feature/" + feature + "/" + std::to_string(index);
    }
};
