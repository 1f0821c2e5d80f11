// The drawn natural features: forest, mountain, oil deposit and ocean deposit, in several variants each.
#pragma once
#include <string>
#include <vector>

#include "assets/ArtImage.h"

class FeatureArt {
public:
    // The features that have drawn art, with their variant counts (known without drawing: the browser
    // build reads the pictures from a pack and still needs their names).
    static const std::vector<std::string>& Features() {
        static const std::vector<std::string> names{"forest", "mountain", "deposit", "ocean deposit"};
        return names;
    }
    static int VariantCount(const std::string& feature) {
        if (feature == "forest") return 4;
        if (feature == "mountain") return 3;
        if (feature == "deposit" || feature == "ocean deposit") return 2;
        return 1;
    }
    // Variant `index` (0 ... count - 1) of a feature; an unknown feature gets a plain marker stone.
    static ArtImage Variant(const std::string& feature, int index);
    static std::string Name(const std::string& feature, int index) {
        return "feature/" + feature + "/" + std::to_string(index);
    }
};
