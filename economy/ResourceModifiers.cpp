/*
 * Keeps the active bonuses of each resource type and the revenue and component expense capacities
 * that result from them. AddRevenue books revenue with its bonuses together with the components it
 * consumes. ApplyModifier and RemoveModifier take a type's component expenses out, change its
 * revenue and component amounts, then book the expenses again. ProgressTime counts timed modifiers
 * down and drops the expired ones through RemoveModifier. Base amounts come from ResourcesData and
 * ResourcePool, while bonuses alter only this object's own copies and capacities.
 */
#include "economy/ResourceModifiers.h"

#include <algorithm>

#include "core/Log.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"
#include "persistence/Serializer.h"

bool ResourceModifier::AffectsComponent(const std::string& componentType) const {
    return efficiencyWhiteList.empty() || std::find(efficiencyWhiteList.begin(), efficiencyWhiteList.end(),
                                                    componentType) != efficiencyWhiteList.end();
}

ResourceModifiers::ResourceModifiers() { Init(); }

ResourceModifiers::ResourceModifiers(const ResourceModifiers& copyFrom)
    : ModRevenuesCapacity(copyFrom.ModRevenuesCapacity), ModExpensesCapacity(copyFrom.ModExpensesCapacity) {
    // The view and the type map hold raw pointers into this object's own modResourcesList, so they
    // are built afresh here instead of being copied from the source.
    Init();
    for (const auto& [type, list] : copyFrom.modifiers) {
        ModifierList copies;
        copies.reserve(list.size());
        // Each modifier is cloned, so counting time down in one object leaves the other alone. As
        // modifiers are matched by identity, a pointer taken from the source will not be found in
        // this object's lists.
        for (const auto& mod : list) copies.push_back(std::make_shared<ResourceModifier>(*mod));
        modifiers.emplace_back(type, std::move(copies));
    }
}

// Rebuilds the resource copies with their original component amounts and leaves the modifiers and
// capacities as they are. Calling it again destroys the former copies, so pointers taken earlier
// from ModResourceList or ModResourcesByType become invalid.
void ResourceModifiers::Init() {
    modResourcesList.clear();
    modResourceView.clear();
    modResourcesByType.clear();
    for (const Resource& original : ResourcesData::ResourceListOriginal()) {
        // Each copy sits in its own allocation, so the raw pointers stored below stay valid while
        // the vector grows.
        modResourcesList.push_back(std::make_unique<Resource>(original));
        Resource* copy = modResourcesList.back().get();
        modResourceView.push_back(copy);
        modResourcesByType.emplace(copy->Type, copy);
    }
    if (log) Log::Print("(ResourceModifiers.Init) ModResourcesList.Count: {0}", modResourcesList.size());
}

void ResourceModifiers::AddTo(const Stock& stock, StockPile& pile) {
    const Stock* stored = pile.Find(stock.resource);
    if (!stored)
        pile.Add(stock);
    else
        pile.Set(stock.resource, Stock(stored->resource, stock.amount + stored->amount));
}

// A resource without an entry is left absent rather than created with a negative amount. An
// existing amount is not clamped and can fall below zero.
void ResourceModifiers::SubtractFrom(const Stock& stock, StockPile& pile) {
    const Stock* stored = pile.Find(stock.resource);
    if (stored) pile.Set(stock.resource, Stock(stored->resource, stored->amount - stock.amount));
}

// A linear search, since modifiers is a vector that keeps the order in which types were first
// modified. The pointer leads into that vector, so adding another type can invalidate it. The list
// found may be empty, because RemoveModifier keeps a type's entry after its last modifier goes.
ResourceModifiers::ModifierList* ResourceModifiers::FindList(const std::string& type) {
    for (auto& entry : modifiers)
        if (entry.first == type) return &entry.second;
    return nullptr;
}

const ResourceModifiers::ModifierList* ResourceModifiers::FindList(const std::string& type) const {
    for (const auto& entry : modifiers)
        if (entry.first == type) return &entry.second;
    return nullptr;
}

// Gives null for a type that has no definition, which the other methods use as their test for an
// unknown resource. The copy can be changed through the pointer even though the method is const.
Resource* ResourceModifiers::Copy(const std::string& type) const {
    auto it = modResourcesByType.find(type);
    return it == modResourcesByType.end() ? nullptr : it->second;
}

// For an unknown type the result is the argument itself, so the reference must not outlive the
// string passed in.
const std::string& ResourceModifiers::DisplayName(const std::string& type) const {
    Resource* copy = Copy(type);
    return copy ? copy->DisplayName : type;
}

// Bonuses add up and do not compound: a base of 10 with bonuses 1 and 0.5 gives 10 + 10 + 5 = 25,
// not 30.
double ResourceModifiers::WithRevenueBonuses(const Stock& revenue) const {
    double amount = revenue.amount;
    if (const ModifierList* list = FindList(revenue.resource))
        for (const auto& mod : *list) amount = amount + revenue.amount * static_cast<double>(mod->revenueBonus);
    return amount;
}

// Books the revenue with its bonuses and then the expense of each component. With revenue 10, a
// bonus of 1 and a component at 2 per unit, revenue grows by 20 and that component's expense by
// 40. An unknown type is booked as given, without expenses.
void ResourceModifiers::AddRevenue(const Stock& revenue) {
    const std::string& r = revenue.resource;
    const double a = revenue.amount;
    Resource* copy = Copy(r);
    double amount = copy ? WithRevenueBonuses(revenue) : a;
    AddTo(Stock(r, amount), ModRevenuesCapacity);
    if (!copy) return;
    // The copy's component amounts already include the efficiency bonuses, so none are applied
    // here.
    for (const Stock& c : copy->Components) AddTo(Stock(c.resource, amount * c.amount), ModExpensesCapacity);
}

// Works out the bonuses from the modifiers active now, so it mirrors an earlier AddRevenue only if
// the type's modifiers are the same at both calls.
void ResourceModifiers::SubtractRevenue(const Stock& revenue) {
    const std::string& r = revenue.resource;
    const double a = revenue.amount;
    Resource* copy = Copy(r);
    double amount = copy ? WithRevenueBonuses(revenue) : a;
    if (const Stock* stored = ModRevenuesCapacity.Find(r); stored && a > stored->amount) amount = stored->amount;
    SubtractFrom(Stock(r, amount), ModRevenuesCapacity);
    if (!copy) return;
    for (const Stock& c : copy->Components) SubtractFrom(Stock(c.resource, c.amount * amount), ModExpensesCapacity);
}

// Takes out just this type's share of each component expense and leaves what other types book on
// the same component. The share is recomputed from the current revenue and component amounts, so
// this must run before either changes; otherwise it would subtract a different amount than was
// booked.
void ResourceModifiers::RemoveResourceComponentExpenses(const std::string& type) {
    Resource* copy = Copy(type);
    if (!copy) return;
    const double revenue = ModRevenuesCapacity[type].amount;
    for (const Stock& c : copy->Components)
        ModExpensesCapacity.Set(c.resource,
                                Stock(c.resource, ModExpensesCapacity[c.resource].amount - c.amount * revenue));
}

// Adds the bonus as a share of the unmodified revenue, so earlier bonuses do not enlarge it.
// Without a revenue entry nothing happens here; a later AddRevenue takes the bonus from the
// modifier list.
void ResourceModifiers::AddRevenueBonus(const std::string& type, const ResourceModifier& mod) {
    if (mod.revenueBonus == 0.0f || !ModRevenuesCapacity.Contains(type)) return;
    const double base = ResourcePool::RevenuesCapacityOriginal()[type].amount;
    ModRevenuesCapacity.Set(
        type, Stock(type, base * static_cast<double>(mod.revenueBonus) + ModRevenuesCapacity[type].amount));
}

void ResourceModifiers::RemoveRevenueBonus(const std::string& type, const ResourceModifier& mod) {
    if (mod.revenueBonus == 0.0f || !ModRevenuesCapacity.Contains(type)) return;
    const double base = ResourcePool::RevenuesCapacityOriginal()[type].amount;
    ModRevenuesCapacity.Set(
        type, Stock(type, ModRevenuesCapacity[type].amount - base * static_cast<double>(mod.revenueBonus)));
}

// Efficiency bonuses multiply, unlike revenue bonuses: two of 0.5 bring a component amount of 4 to
// 2 and then to 1. Booked expenses do not follow by themselves, so the caller must take them out
// before and add them after.
void ResourceModifiers::AddEfficiencyBonus(const std::string& type, const ResourceModifier& mod) {
    Resource* copy = Copy(type);
    if (mod.efficiencyBonus == 0.0f || !copy) return;
    const double factor = static_cast<double>(1.0f - mod.efficiencyBonus);
    for (Stock& c : copy->Components)
        if (mod.AffectsComponent(c.resource)) c.amount = c.amount * factor;
}

// Divides by the same factor that AddEfficiencyBonus multiplied by, so modifiers can be removed in
// a different order than they were added. Rounding may leave a tiny difference.
void ResourceModifiers::RemoveEfficiencyBonus(const std::string& type, const ResourceModifier& mod) {
    Resource* copy = Copy(type);
    if (mod.efficiencyBonus == 0.0f || !copy) return;
    const double factor = static_cast<double>(1.0f - mod.efficiencyBonus);
    for (Stock& c : copy->Components)
        if (mod.AffectsComponent(c.resource)) c.amount = c.amount / factor;
}

// Counterpart of RemoveResourceComponentExpenses, run once revenue and component amounts have
// their new values. It books nothing if the type has no original revenue entry or its modified
// revenue is zero.
void ResourceModifiers::AddResourceComponentExpenses(const std::string& type) {
    Resource* copy = Copy(type);
    if (!copy || !ResourcePool::RevenuesCapacityOriginal().Contains(type)) return;
    const Stock* revenue = ModRevenuesCapacity.Find(type);
    if (!revenue || revenue->amount == 0.0) return;
    const double amount = revenue->amount;
    for (const Stock& c : copy->Components) AddTo(Stock(c.resource, c.amount * amount), ModExpensesCapacity);
}

void ResourceModifiers::ApplyModifier(const std::string& resourceType, const ResourceModifierPtr& mod) {
    if (log)
        Log::Print("(ResourceModifiers.ApplyModifier) Applying modifier " + mod->name + " to " +
                   DisplayName(resourceType));
    // A timed modifier with no time left is refused, as is one for an unknown resource; neither
    // reaches the list.
    if (!Copy(resourceType) || (mod->remainingTime == 0.0f && !mod->perpetual)) {
        if (log) Log::Print("(ResourceModifiers.ApplyModifier)     Modifier cannot be applied!");
        return;
    }
    ModifierList* list = FindList(resourceType);
    if (!list) {
        modifiers.emplace_back(resourceType, ModifierList{});
        // The pointer is taken after the insertion, which may have moved the entries.
        list = &modifiers.back().second;
    }
    // The search compares pointers, so two separate modifiers with equal values are both listed
    // and their bonuses stack.
    if (std::find(list->begin(), list->end(), mod) == list->end()) list->push_back(mod);

    // The order of these four calls matters. With base revenue 10, a component at 2 per unit, a
    // revenue bonus of 1 and an efficiency bonus of 0.5, the expense of 20 is taken out, revenue
    // becomes 20, the component drops to 1 per unit, and 20 x 1 = 20 is booked again.
    RemoveResourceComponentExpenses(resourceType);
    AddRevenueBonus(resourceType, *mod);
    AddEfficiencyBonus(resourceType, *mod);
    AddResourceComponentExpenses(resourceType);
    if (log) {
        Log::Print("(ResourceModifiers.ApplyModifier)     perpetual {0}, remaining {1} s, revenue +{2}, efficiency {3}",
                   mod->perpetual, mod->remainingTime, mod->revenueBonus, mod->efficiencyBonus);
        Log::Print("(ResourceModifiers.ApplyModifier)     {0}: revenue {1}", resourceType,
                   ModRevenuesCapacity[resourceType].amount);
    }
}

// Does nothing for an unknown resource or for a modifier object that is not in the type's list, so
// a second removal is harmless.
void ResourceModifiers::RemoveModifier(const std::string& resourceType, const ResourceModifierPtr& mod) {
    Resource* copy = Copy(resourceType);
    if (!copy) return;
    ModifierList* list = FindList(resourceType);
    if (!list) return;
    auto it = std::find(list->begin(), list->end(), mod);
    if (it == list->end()) return;
    // Erased first, so that the check below can tell whether this was the last modifier.
    list->erase(it);
    RemoveResourceComponentExpenses(resourceType);
    if (!list->empty()) {
        RemoveRevenueBonus(resourceType, *mod);
        RemoveEfficiencyBonus(resourceType, *mod);
    } else {
        // The last modifier gone: back to the exact base values, dropping any rounding left over.
        const Stock* base = ResourcePool::RevenuesCapacityOriginal().Find(resourceType);
        ModRevenuesCapacity.Set(resourceType, base ? *base : Stock(resourceType, 0.0));
        if (const Resource* original = ResourcesData::GetDataOriginal(resourceType))
            copy->Components = original->Components;
    }
    // Must come last, as it multiplies the revenue by the component amounts just restored.
    AddResourceComponentExpenses(resourceType);
    if (log)
        Log::Print("(ResourceModifiers.RemoveModifier) Removed {0} from {1}: revenue {2}", mod->name, copy->DisplayName,
                   ModRevenuesCapacity[resourceType].amount);
}

// The -1 also marks that nothing has been found yet, which cannot clash with a real time because
// only positive ones are considered. Times of 30 and 12 give 12.
float ResourceModifiers::GetNextModifierExpiration() const {
    float result = -1.0f;
    for (const auto& entry : modifiers)
        for (const auto& mod : entry.second)
            if (mod->remainingTime > 0.0f && (result == -1.0f || result > mod->remainingTime))
                result = mod->remainingTime;
    return result;
}

bool ResourceModifiers::IsModified(const std::string& resourceType, bool includePerpetuals) const {
    if (!Copy(resourceType)) return false;
    const ModifierList* list = FindList(resourceType);
    if (!list) return false;
    // An empty list falls through to false, and so does one holding only perpetual modifiers when
    // those are not asked for.
    for (const auto& mod : *list)
        if (!mod->perpetual || includePerpetuals) return true;
    return false;
}

const ResourceModifiers::ModifierList* ResourceModifiers::GetModifiers(const std::string& resourceType) const {
    return FindList(resourceType);
}

void ResourceModifiers::ProgressTime(double seconds) {
    // Expired modifiers are collected first, because RemoveModifier erases from the lists being
    // walked. The pointers held here also keep each modifier alive after it leaves its list.
    std::vector<std::pair<std::string, ResourceModifierPtr>> expired;
    const float step = static_cast<float>(seconds);
    for (const auto& entry : modifiers)
        for (const auto& mod : entry.second) {
            if (mod->perpetual) continue;
            // A step longer than the time left is not split: with 5 s left and a step of 8 s the
            // modifier reaches -3 and is removed once, after the countdown.
            mod->remainingTime = mod->remainingTime - step;
            if (mod->remainingTime <= 0.0f) expired.emplace_back(entry.first, mod);
        }
    for (const auto& [type, mod] : expired) {
        if (log) Log::Print("(ResourceModifiers.ProgressTime) Removing " + mod->name + " from " + DisplayName(type));
        RemoveModifier(type, mod);
    }
}

// Load reads these fields back in the same order, so a change to one needs the same change in the
// other.
void ResourceModifier::Save(std::ostream& stream, const ResourceModifier& modifier) {
    using Corvex::Serialization::Serializer;
    auto lock = Serializer::Lock();
    Serializer::Serialize(stream, modifier.name);
    Serializer::Serialize(stream, modifier.type);
    Serializer::Serialize(stream, modifier.perpetual);
    Serializer::Serialize(stream, modifier.remainingTime);
    Serializer::Serialize(stream, modifier.revenueBonus);
    Serializer::Serialize(stream, modifier.efficiencyBonus);
    Serializer::SerializeCollection(stream, modifier.efficiencyWhiteList, Serializer::Write{});
}

std::shared_ptr<ResourceModifier> ResourceModifier::Load(std::istream& stream) {
    using Corvex::Serialization::Serializer;
    auto lock = Serializer::Lock();
    auto mod = std::make_shared<ResourceModifier>();
    mod->name = Serializer::DeserializeToString(stream).value_or("");
    mod->type = Serializer::DeserializeToString(stream).value_or("");
    mod->perpetual = Serializer::DeserializeToBool(stream);
    mod->remainingTime = Serializer::DeserializeToFloat(stream);
    mod->revenueBonus = Serializer::DeserializeToFloat(stream);
    mod->efficiencyBonus = Serializer::DeserializeToFloat(stream);
    auto whiteList = Serializer::DeserializeToList(
        stream, [](std::istream& s) { return Serializer::DeserializeToString(s).value_or(""); });
    // If no list was read, the white list stays empty and the modifier affects every component.
    if (whiteList) mod->efficiencyWhiteList = std::move(*whiteList);
    return mod;
}

// Writes one entry per type in stored order, including types whose list has become empty. Each
// list element is dereferenced, so a list must not hold null pointers.
void ResourceModifiers::Save(std::ostream& stream, const ResourceModifiers& modifiers) {
    using Corvex::Serialization::Serializer;
    Serializer::SerializeDictionary(
        stream, modifiers.modifiers, Serializer::Write{}, [](std::ostream& s, const ModifierList& list) {
            Serializer::SerializeCollection(
                s, list, [](std::ostream& e, const ResourceModifierPtr& m) { ResourceModifier::Save(e, *m); });
        });
}

std::unique_ptr<ResourceModifiers> ResourceModifiers::Load(std::istream& stream) {
    using Corvex::Serialization::Serializer;
    // ResourceModifier::Load takes this lock again while it is held here, so the lock has to allow
    // re-entry by the same thread.
    auto lock = Serializer::Lock();
    if (log) Log::Print("(ResourceModifiers.Load) Loading Modifiers!");
    // The constructor has already made resource copies with original component amounts, which the
    // loop at the end relies on.
    auto loaded = std::make_unique<ResourceModifiers>();
    Serializer::DeserializeToDict(
        stream, [](std::istream& s) { return Serializer::DeserializeToString(s).value_or(""); },
        [](std::istream& s) {
            auto list = Serializer::DeserializeToList(s, &ResourceModifier::Load);
            return list ? std::move(*list) : ModifierList{};
        },
        [&loaded](std::string&& type, ModifierList&& list) {
            // A type that appears twice keeps its first list; the later one is turned down by
            // returning false.
            if (loaded->FindList(type)) return false;
            loaded->modifiers.emplace_back(std::move(type), std::move(list));
            return true;
        });
    for (const auto& [type, list] : loaded->modifiers)
        for (const auto& mod : list) {
            if (log) Log::Print("(ResourceModifiers.Load)     {0}: {1}", loaded->DisplayName(type), mod->name);
            // Only efficiency needs applying here, as it lives in the component amounts. Revenue
            // bonuses take effect when AddRevenue reads the loaded lists, and the capacities are
            // not filled by this method.
            loaded->AddEfficiencyBonus(type, *mod);
        }
    return loaded;
}
