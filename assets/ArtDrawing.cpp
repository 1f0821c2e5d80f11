// The drawers behind the atlas's names on the desktop: the pixel drawers and the cairo ones (the browser
// reads what cairo draws from the pack the desktop build baked: assets/bundled).
#include <algorithm>

#include "assets/ArtAtlas.h"
#include "assets/ArtCatalog.h"
#include "assets/BuildingArt.h"
#include "assets/EffectPictures.h"
#include "assets/FeatureArt.h"
#include "assets/PixelArt.h"

namespace {

// Searching backwards from position 0 can only match at the start, so the rest of the name is not
// scanned.
bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// "<feature>_<i>" or "feature/<feature>/<i>".
bool ParseFeature(const std::string& name, std::string& feature, int& index) {
    std::string rest;
    char separator;
    if (StartsWith(name, "feature/")) {
        rest = name.substr(8);
        separator = '/';
    } else {
        rest = name;
        separator = '_';
    }
    // Splitting at the last separator lets a feature's own name contain one: "pine_wood_3" would
    // give "pine_wood" and 3.
    auto at = rest.rfind(separator);
    if (at == std::string::npos || at + 1 >= rest.size()) return false;
    std::string number = rest.substr(at + 1);
    // Digits only, and at most four of them, so stoi below cannot throw.
    for (char c : number)
        if (c < '0' || c > '9' || number.size() > 4) return false;
    feature = rest.substr(0, at);
    const auto& known = FeatureArt::Features();
    if (std::find(known.begin(), known.end(), feature) == known.end()) return false;
    // Numbers beyond the variants wrap round: with 4 variants, 10 gives variant 2.
    index = std::stoi(number) % FeatureArt::VariantCount(feature);
    return true;
}

} // namespace

bool ArtAtlas::Draw(const std::string& name, ArtImage& image) {
    if (PixelArt::Draw(name, image)) return true;
    // The first match wins. Sprite draws a workshop for a type it does not know, so the empty pad
    // is tested before the building branches.
    if (BuildingArt::IsEmptyPad(name)) {
        image = BuildingArt::EmptyPad();
        return true;
    }
    if (StartsWith(name, "building/")) {
        image = BuildingArt::Sprite(name.substr(9));
        return true;
    }
    if (StartsWith(name, "select/")) {
        const auto& names = BuildingArt::SelectPieceNames();
        // The names and the pictures share one index. SelectPieces draws the whole set for a
        // single request.
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) {
                image = std::move(BuildingArt::SelectPieces()[i]);
                return true;
            }
        return false;
    }
    if (name == BuildingArt::TreasureMarkerName()) {
        image = BuildingArt::TreasureMarker();
        return true;
    }
    // Features are tried before plain building names; a name whose feature is unknown falls
    // through to the buildings.
    std::string feature;
    int index = 0;
    if (ParseFeature(name, feature, index)) {
        image = FeatureArt::Variant(feature, index);
        return true;
    }
    // The building table names its tiles by type ("farm", "lumber_camp").
    if (BuildingArt::Has(name)) {
        image = BuildingArt::Sprite(name);
        return true;
    }
    if (EffectPictures::Draw(name, image)) return true;
    return false;
}

void ArtAtlas::Preload() {
    for (const std::string& name : ArtCatalog::DrawnNames()) Tile(name);
}
