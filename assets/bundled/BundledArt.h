// Where a build without cairo finds its art: the art pack the desktop build baked (ArtCache's format),
// holding the map's pictures under their atlas names and the interface's under these prefixes:
//   ui/<density>/<name>        UiArt's pictures at densities 1 and 2 (a phone's screen needs at most 2; 3x
//                              tablets get 2x, slightly soft); their 9-slice borders are in the pack's
//                              interface list (UiArtList)
//   research/<icon>/<size>     research icons; research/?/<size> the unknown one, research/*/<size> the star
//                              an icon without a drawing gets
//   stamp/<size>               the objectives' stamp
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "assets/ArtImage.h"
#include "engine/ui/UiImage.h"

namespace BundledArt {

constexpr int MaxUiDensity = 2;

// The baked pack and the interface list beside it, opened on first use.
void SetFiles(std::filesystem::path pack, std::filesystem::path uiList);

// A picture of the pack by name; false when the pack has none by that name.
bool Find(const std::string& name, ArtImage& image);
bool Has(const std::string& name);

// The interface list: one line per UiArt name in its order, "name<TAB>left bottom right top" (the 9-slice
// borders at density 1).
struct UiEntry {
    std::string name;
    engine::UiBorders borders;
};
const std::vector<UiEntry>& UiArtList();
std::string WriteUiArtList(const std::vector<UiEntry>& entries);
// Lines that do not read as an entry are left out.
std::vector<UiEntry> ParseUiArtList(const std::string& text);

inline std::string UiName(int density, const std::string& name) { return "ui/" + std::to_string(density) + "/" + name; }

} // namespace BundledArt
