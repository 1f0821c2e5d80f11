// Building: one placed building (type, map position, level, production and what has been paid).
#pragma once
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/GridPos.h"
#include "economy/Stock.h"

class Building;

struct BuildingEventArgs {
    Building* TriggeringBuilding = nullptr;
    bool IsRemoved = false;
    BuildingEventArgs(Building* building, bool isRemoved) : TriggeringBuilding(building), IsRemoved(isRemoved) {}
};

class Building {
public:
    // One building type as the designers define it (data/buildings.json).
    struct Data {
        std::string Name;
        std::string Type;
        std::string Description;
        std::vector<Stock> ResourceProcesses; // the first entry is the building's product
        std::vector<Stock> ResourceCost;
        bool HasUpgrades = true;
        float FirstUpgradePercent = 0.02f;
        float UpgradeFactor = 2.0f;
        float CostExponentialFactor = 1.0f;
        std::vector<std::string> UpgradeExcluded{"workers"};
        std::string Tile; // art-asset names, resolved by the presenter
        std::string Icon;
        std::vector<std::string> canBuildOnType;
        std::vector<std::string> mustBuildOnFeature; // "" stands for a tile without a feature
        std::vector<std::string> prerequisites;
        std::vector<std::string> soundEffects;
        bool smokeEffect = false;

        Data() = default;
        // Takes name, type, description, processes, cost and tile; the rest keeps its defaults.
        static Data CopyFrom(const Data& other);
        bool IsUpgradeExcluded(const std::string& costType) const;
    };

    // Modifiers of a single building are not used: the list stays empty.
    struct Modifier {
        std::string Type;
        static void Save(std::ostream&, const Modifier&) {}
        static Modifier Load(std::istream&) { return {}; }
    };

    static inline Event<const BuildingEventArgs&> ModifiedEvent;

    Building(const std::string& type, GridPos position);
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;

    // The type's record; nullptr for a type not in the table.
    const Data* Properties() const;
    const std::string& Type() const { return type; }
    void SetType(const std::string& value);
    GridPos MapPosition() const { return position; }
    const std::vector<Modifier>& Modifiers() const { return modifiers; }
    void AddModifier(const Modifier&) {}
    void RemoveModifier(const Modifier&) {}
    void RemoveModifier(int) {}

    int Level() const { return upgradeCounter + 1; }
    // Upgrades level − 1 times on top of the current level.
    void SetLevel(int level);
    const std::vector<Stock>& UpgradedProcesses() const { return upgradedProcesses; }
    const std::vector<Stock>& NextUpgradeAddProcesses() const { return nextUpgradeAddProcesses; }
    const std::vector<Stock>& UpgradedTotalCosts() const { return upgradedTotalCosts; }
    const std::vector<Stock>& NextUpgradeCosts() const { return nextUpgradeCosts; }

    void CalculateNextUpgrade();
    // Checks nothing: the caller checks HasUpgrades and CanAfford(NextUpgradeCosts).
    void Upgrade();

    // Type, level and position. A missing building writes nothing (logged).
    static void Save(std::ostream& stream, const Building* building);
    // Recreates the building at its level; the upgrades add revenue increments but charge nothing.
    static std::shared_ptr<Building> Load(std::istream& stream);

    static void ClearAll();

private:
    void Initialise();

    std::string type;
    GridPos position;
    std::vector<Modifier> modifiers;
    std::int32_t upgradeCounter = 0;
    std::vector<Stock> upgradedProcesses;
    std::vector<Stock> nextUpgradeAddProcesses;
    std::vector<Stock> upgradedTotalCosts;
    std::vector<Stock> nextUpgradeCosts;
};
