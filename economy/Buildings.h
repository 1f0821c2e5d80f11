// Buildings: the registry of placed buildings, with construction, removal, events, save and load.
#pragma once
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/GridPos.h"
#include "economy/Building.h"

class Buildings {
public:
    static inline Event<const BuildingEventArgs&> BuildingEvent;

    // Placed buildings in the order they were added.
    static const std::vector<std::shared_ptr<Building>>& All();

    // Charges the base cost (the caller checks CanAfford). An occupied tile is replaced without refund
    // when removeCurrent, otherwise refused. nullptr for an unknown type or a refused tile.
    static Building* ConstructNew(const std::string& type, GridPos position, bool removeCurrent);
    // Refunds everything paid (base and upgrades) and removes the building.
    static void Deconstruct(Building* building);
    static int BuildingCount(const std::string& buildingType);

    // Whether every research the type needs is complete.
    static bool PrerequisitesMet(const std::string& buildingType);
    // Whether the tile's terrain and natural feature let the type stand there.
    static bool CanBuildOn(const std::string& buildingType, GridPos position);

    static void InitializeNewBuilding(Building* building);
    static void CleanUpRemovedBuilding(Building* building);

    // Whether the session has started (its first frame): before that nothing is charged, no evaluation
    // is built and no event raised by upgrades and initialisation.
    static bool Started();

    static void Save(std::ostream& stream);
    // Replaces All with the saved buildings and declares their revenues (run right after the pool's data).
    static void Load(std::istream& stream);

    static void ClearAll();
};
