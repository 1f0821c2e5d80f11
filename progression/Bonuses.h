// Bonuses: the resource modifier that each bonus item applies (data/bonuses.json), and applying one to a
// resource.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "economy/ResourceModifier.h"

class Bonuses {
public:
    static const std::vector<ResourceModifier>& BonusList();
    // The designers' modifier of a bonus item, or none.
    static const ResourceModifier* GetItemBonusModifier(const std::string& itemType);

    // Asks the player for a resource (the bonus notification); nothing is consumed until one is chosen.
    static void Use(const std::string& itemType);
    // Applies a copy of the item's modifier to the resource and re-evaluates the network.
    static void ApplyItemBonus(const std::string& resource, const std::string& itemType);

    // The resources a bonus notification offers, from the end of the resource list to its start, without
    // "workers".
    static std::vector<std::string> OfferedResources();
    // Whether the resource can be chosen for the bonus: discovered, and for a revenue bonus at least one
    // whole unit of revenue capacity, for an efficiency bonus at least one component.
    static bool CanApplyTo(const std::string& resource, const std::string& itemType);

    static void LoadFromFile(const std::filesystem::path& file);
    static void LoadFromText(const std::string& text, const std::string& sourceName = "bonuses.json");
    static void Init();
};
