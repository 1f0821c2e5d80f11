// Every name the game can ask the art atlas for. The browser build has no drawing library and shows only
// the pictures the desktop build baked under these names (skerry-bake), so art the game shows must be
// listed here; a test checks that the names a generated world and its buildings use are.
#pragma once
#include <set>
#include <string>

namespace ArtCatalog {

// The names the drawers answer to, each picture once: terrains and their blends, fog and clouds, coasts
// and shores, natural features, buildings, selection pieces, the treasure marker and the map's effects.
std::set<std::string> DrawnNames();
// DrawnNames and the other names the designer tables give the same pictures ("forest_0", "lumber_camp").
std::set<std::string> AllNames();

} // namespace ArtCatalog
