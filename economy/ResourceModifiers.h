// ResourceModifiers: the active modifiers per resource type, the modified resource copies and the
// capacities after modifiers that the network simulation starts from.
#pragma once
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "economy/Resource.h"
#include "economy/ResourceModifier.h"
#include "economy/StockPile.h"

class ResourceModifiers {
public:
    using ModifierList = std::vector<ResourceModifierPtr>;

    static inline bool log = true;

    ResourceModifiers();
    ResourceModifiers(const ResourceModifiers& copyFrom);
    ResourceModifiers& operator=(const ResourceModifiers&) = delete;

    void Init();

    const std::vector<Resource*>& ModResourceList() const { return modResourceView; }
    const std::unordered_map<std::string, Resource*>& ModResourcesByType() const { return modResourcesByType; }
    StockPile ModRevenuesCapacity{"ModRevenuesCapacity"};
    StockPile ModExpensesCapacity{"ModExpensesCapacity"};

    static void AddTo(const Stock& stock, StockPile& pile);
    static void SubtractFrom(const Stock& stock, StockPile& pile);

    void AddRevenue(const Stock& revenue);
    void SubtractRevenue(const Stock& revenue);
    void AddExpense(const Stock& expense) { AddTo(expense, ModExpensesCapacity); }
    void SubtractExpense(const Stock& expense) { SubtractFrom(expense, ModExpensesCapacity); }

    void ApplyModifier(const std::string& resourceType, const ResourceModifierPtr& mod);
    void RemoveModifier(const std::string& resourceType, const ResourceModifierPtr& mod);
    // Smallest positive remaining time, or -1 when no modifier has time left.
    float GetNextModifierExpiration() const;
    bool IsModified(const std::string& resourceType, bool includePerpetuals) const;
    // The type's active list, or nullptr.
    const ModifierList* GetModifiers(const std::string& resourceType) const;
    void ProgressTime(double seconds);

    void RemoveResourceComponentExpenses(const std::string& type);
    void AddRevenueBonus(const std::string& type, const ResourceModifier& mod);
    void RemoveRevenueBonus(const std::string& type, const ResourceModifier& mod);
    void AddEfficiencyBonus(const std::string& type, const ResourceModifier& mod);
    void RemoveEfficiencyBonus(const std::string& type, const ResourceModifier& mod);
    void AddResourceComponentExpenses(const std::string& type);

    // Types with a list, in the order they were first modified.
    const std::vector<std::pair<std::string, ModifierList>>& All() const { return modifiers; }

    // Only the modifiers are saved; copies and modified capacities are rebuilt.
    static void Save(std::ostream& stream, const ResourceModifiers& modifiers);
    static std::unique_ptr<ResourceModifiers> Load(std::istream& stream);

private:
    ModifierList* FindList(const std::string& type);
    const ModifierList* FindList(const std::string& type) const;
    Resource* Copy(const std::string& type) const;
    // The revenue with every revenue bonus of its resource added, each as a share of the base amount.
    double WithRevenueBonuses(const Stock& revenue) const;
    const std::string& DisplayName(const std::string& type) const;

    std::vector<std::pair<std::string, ModifierList>> modifiers;
    std::vector<std::unique_ptr<Resource>> modResourcesList;
    std::vector<Resource*> modResourceView;
    std::unordered_map<std::string, Resource*> modResourcesByType;
};
