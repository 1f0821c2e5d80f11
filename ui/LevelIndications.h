// LevelIndications: where the tile context menu asks for the level badges of one building type over the map.
// The badges plug into the two hooks; without them the calls do nothing.
#pragma once
#include <functional>
#include <string>

namespace LevelIndications {

inline std::function<void(const std::string& buildingType)> OnStart;
inline std::function<void()> OnEnd;

inline void StartIndicationsByType(const std::string& buildingType) {
    if (OnStart) OnStart(buildingType);
}
inline void EndIndications() {
    if (OnEnd) OnEnd();
}

} // namespace LevelIndications
