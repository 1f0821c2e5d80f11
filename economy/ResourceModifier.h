// ResourceModifier: a revenue and/or efficiency bonus on one resource type, timed or perpetual.
#pragma once
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class ResourceModifier {
public:
    std::string name;
    std::string type; // the item type that grants the bonus
    bool perpetual = false;
    float remainingTime = 0.0f;
    float revenueBonus = 1.0f;                    // fraction of the base revenue added (1 = +100 %)
    float efficiencyBonus = 0.5f;                 // fraction by which the affected component amounts shrink
    std::vector<std::string> efficiencyWhiteList; // affected component types; empty = all

    ResourceModifier() = default;
    ResourceModifier(const ResourceModifier& original) = default;

    bool AffectsComponent(const std::string& componentType) const;

    static void Save(std::ostream& stream, const ResourceModifier& modifier);
    static std::shared_ptr<ResourceModifier> Load(std::istream& stream);
};

// Modifiers are compared by identity: the pool lists the very objects it was given.
using ResourceModifierPtr = std::shared_ptr<ResourceModifier>;
