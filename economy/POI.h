// POI: the kinds of point of interest at which the network simulation splits an advance.
#pragma once

enum class POI : int {
    None = 0,
    ResourceDepletion = 1,
    ModifierExpiration = 2,
    BuildingComplete = 3, // declared; never scheduled
};
