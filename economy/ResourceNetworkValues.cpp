/*
 * Works out how fast held resources really grow or shrink once shortages are counted, then moves
 * the stocks along those rates. Construction copies the capacities, picks the resources to start
 * from and walks from them down to their components, so demand is settled before supply; a scarce
 * component sends the walk back to its consumers. The net rates then give the earliest depletion
 * or modifier expiry. Crossing that moment needs a new evaluation, because the rates no longer
 * hold. Assets and modifiers live in the shared pool and are changed in place.
 */
#include "economy/ResourceNetworkValues.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"

namespace {
// The thresholds are single-precision constants compared in double.
const double AssetEpsilon = 0.0002;
const double GrossEpsilon = static_cast<double>(0.0002f);
const double SnapEpsilon = static_cast<double>(0.0001f);

template <class T>
bool ContainsPtr(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
// Does nothing when the item is absent, so callers need not check first.
template <class T>
void RemoveFirst(std::vector<T*>& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}
} // namespace

ResourceNetworkValues::ResourceNetworkValues() {
    ++EvaluationsBuilt;
    // With an empty pool the flow tables stay empty and no point of interest is set, so an advance
    // runs in one step and changes no stock.
    if (ResourcePool::Assets().Count() == 0) return;
    hasFlows = true;
    Revenues = ResourcePool::RevenuesCapacity();
    Expenses = ResourcePool::ExpensesCapacity();
    GetEndResources();
    CalculateRealResourceFlow();
    FindSoonestPointOfInterest();
}

// Gives components of held resources a stock entry, records who consumes what and picks the
// starting points of the walk. It appends to its lists without clearing them, so a second call
// would list resources twice.
void ResourceNetworkValues::GetEndResources() {
    StockPile& assets = ResourcePool::Assets();
    const std::vector<Resource*>& list = ResourcesData::ResourceList();
    // Components added here are not examined in this pass: only what was held before it counts.
    std::vector<bool> held(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) held[i] = assets.Contains(list[i]->Type);
    // With only bread held, made from flour made from grain, flour gains a zero entry and grain
    // does not.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!held[i]) continue;
        for (const Stock& c : list[i]->Components)
            if (!assets.Contains(c.resource)) ResourcePool::AddAsset(Stock(c.resource, 0.0));
    }
    const StockPile& expenseCapacity = ResourcePool::ExpensesCapacity();
    for (Resource* r : list) {
        if (!assets.Contains(r->Type)) continue;
        bool anyComponentHeld = false;
        for (const Stock& c : r->Components) {
            if (!assets.Contains(c.resource)) continue;
            anyComponentHeld = true;
            // Indexing creates the entry, so a resource found in Dependents has at least one held
            // consumer; the end test below relies on that.
            std::vector<Resource*>& consumers = Dependents[ResourcesData::GetData(c.resource)];
            if (!ContainsPtr(consumers, r)) consumers.push_back(r);
        }
        if (!anyComponentHeld) noComponentResources.push_back(r);
    }
    // End resources: held resources with no expense capacity, and also held resources that no held
    // resource consumes. A modifier can leave a zero expense entry behind for a component nobody
    // consumes; without the second rule no traversal would reach it and its production would stop.
    for (Resource* r : list) {
        if (!assets.Contains(r->Type)) continue;
        if (!expenseCapacity.Contains(r->Type) || Dependents.find(r) == Dependents.end())
            noExpenseResources.push_back(r);
    }
}

// Handles discovered from the front and keeps what is settled in calculated. A resource waits
// until all its consumers are settled, since its expense is the sum of their demand. This relies
// on a component graph without cycles; otherwise two resources would wait for each other forever.
void ResourceNetworkValues::CalculateRealResourceFlow() {
    StockPile& assets = ResourcePool::Assets();
    std::vector<Resource*> done;
    std::vector<Resource*> calculated;
    std::vector<Resource*> discovered;
    for (Resource* end : noExpenseResources) {
        if (ContainsPtr(done, end)) continue;
        calculated.clear();
        discovered.assign(1, end);
        while (!discovered.empty()) {
            Resource* r = discovered.front();

            auto dependents = Dependents.find(r);
            Resource* waiting = nullptr;
            if (dependents != Dependents.end()) {
                for (Resource* d : dependents->second)
                    if (!ContainsPtr(calculated, d)) {
                        waiting = d;
                        break;
                    }
            }
            // The resource stays in the list behind its consumer, so it is tried again once that
            // consumer is settled.
            if (waiting) {
                RemoveFirst(discovered, waiting);
                discovered.insert(discovered.begin(), waiting);
                continue;
            }

            // A rounding leftover becomes exactly zero because the shortage tests ask for amount
            // <= 0. A stock of 0.0001 would otherwise count as supply and leave the consumers
            // unthrottled.
            if (const Stock* asset = assets.Find(r->Type);
                asset && asset->amount > -AssetEpsilon && asset->amount < AssetEpsilon)
                assets.Set(r->Type, Stock(r->Type, 0.0));
            // Component shortages may cut the revenue, the expense comes from the consumers'
            // settled revenues, and the net needs both.
            GetNewRevenues(r);
            GetNewExpenses(r);
            GetNewGross(r);

            const double expense = Expenses[r->Type].amount;
            // Revenue 30 against expense 40 gives 0.75. No demand counts as fully efficient, which
            // also avoids dividing by zero.
            const clampedfloat efficiency = expense == 0.0
                                                ? clampedfloat(1.0f)
                                                : clampedfloat(static_cast<float>(Revenues[r->Type].amount / expense));
            auto stored = Efficiencies.find(r->Type);
            const clampedfloat previous = stored == Efficiencies.end() ? clampedfloat(1.0f) : stored->second;
            Efficiencies[r->Type] = efficiency;
            if (log) Log::Print("(RNV.CalculateRealResourceFlow) {0}: efficiency {1}", r->Type, efficiency.value);

            // A positive stock covers the gap, so consumers need no cut. An efficiency equal to
            // the previous one settles the resource instead of sending its consumers round again.
            const bool supplyChanged =
                efficiency.value != 1.0f && efficiency != previous && assets[r->Type].amount <= 0.0;
            if (supplyChanged && dependents != Dependents.end()) {
                // Running on current production only: its consumers must be throttled again first.
                for (Resource* d : dependents->second) {
                    // The resource itself stays in discovered and is visited again after its
                    // consumers have taken their cut.
                    RemoveFirst(calculated, d);
                    discovered.insert(discovered.begin(), d);
                }
            } else {
                lockedRevenues.Remove(r->Type);
                calculated.push_back(r);
                RemoveFirst(discovered, r);
            }

            for (const Stock& c : r->Components) {
                Resource* cr = ResourcesData::GetData(c.resource);
                RemoveFirst(calculated, cr);
                if (!ContainsPtr(discovered, cr)) discovered.push_back(cr);
            }
        }
        done.insert(done.end(), calculated.begin(), calculated.end());
    }
}

// Cuts revenue to what the scarcest out-of-stock component supports, sharing that component in
// proportion to demand. Making 10 with 2 of a component each asks for 20; with component expense
// 40 and revenue 30 the share is 0.5, so 15 is available, the factor is 0.75 and revenue becomes
// 7.5. Returns false, changing nothing, when no component limits it.
bool ResourceNetworkValues::GetNewRevenues(Resource* resource) {
    if (resource->Components.empty()) return false;
    const StockPile& assets = ResourcePool::Assets();
    const std::string& type = resource->Type;
    const double current = Revenues[type].amount;
    // The locked amount is the revenue before the first cut since the resource was last settled.
    // In the example it keeps the share at 0.5 while the component's expense still reads 40, so a
    // repeat at 7.5 asks for 15, gets 15 and cuts no further.
    const Stock* locked = lockedRevenues.Find(type);
    float g = 1.0f;
    std::vector<const std::string*> limiting;
    bool changed = false;
    for (const Stock& c : resource->Components) {
        // A resource producing nothing is skipped too, since ask would be zero and is a divisor
        // below.
        if (!(current > 0.0 && assets[c.resource].amount <= 0.0)) continue;
        const double ask = c.amount * current;
        const double componentExpense = Expenses[c.resource].amount;
        const float share =
            static_cast<float>(locked ? (c.amount * locked->amount) / componentExpense : ask / componentExpense);
        const double available = static_cast<double>(share) * Revenues[c.resource].amount;
        const float b = clampedfloat::Clamp(static_cast<float>(available / ask));
        if (b < g) {
            limiting.assign(1, &c.resource);
            g = b;
            changed = true;
        } else if (b == g) {
            limiting.push_back(&c.resource);
        }
    }
    if (!changed) return false;

    const double old = current;
    const double now = static_cast<double>(g) * old;
    Revenues.Set(type, Stock(type, now));
    if (!locked) lockedRevenues.Add(Stock(type, old));
    ProductivityValues[type] = clampedfloat(g);
    for (const Stock& c : resource->Components) {
        bool isLimiting = false;
        for (const std::string* t : limiting)
            if (*t == c.resource) isLimiting = true;
        // A limiting component keeps its full expense for now, so its other consumers still divide
        // by the same total. GetNewExpenses brings it down when the component is visited.
        if (isLimiting) continue;
        // An expense of 50 at 1 per unit drops to 40, then rises to 47.5 when revenue falls from
        // 10 to 7.5.
        Expenses.Set(c.resource, Stock(c.resource, Expenses[c.resource].amount - c.amount * old));
        Expenses.Set(c.resource, Stock(c.resource, now * c.amount + Expenses[c.resource].amount));
    }
    if (log) Log::Print("(RNV.GetNewRevenues) {0}: revenue {1} -> {2} (productivity {3})", type, old, now, g);
    return true;
}

// Replaces the expense with the demand of the consumers at their current revenues: 7.5 at 2 per
// unit plus 5 at 3 gives 30. Without held consumers the capacity figure stays.
bool ResourceNetworkValues::GetNewExpenses(Resource* resource) {
    auto dependents = Dependents.find(resource);
    if (dependents == Dependents.end()) return false;
    double sum = 0.0;
    for (Resource* d : dependents->second) {
        double perUnit = 0.0;
        for (const Stock& c : d->Components)
            if (c.resource == resource->Type) {
                perUnit = c.amount;
                break;
            }
        sum = sum + perUnit * Revenues[d->Type].amount;
    }
    if (sum == Expenses[resource->Type].amount) return false;
    Expenses.Set(resource->Type, Stock(resource->Type, sum));
    return true;
}

bool ResourceNetworkValues::GetNewGross(Resource* resource) {
    const std::string& type = resource->Type;
    if (!GrossRevenues.Contains(type))
        GrossRevenues.Add(
            Stock(type, ResourcePool::RevenuesCapacity()[type].amount - ResourcePool::ExpensesCapacity()[type].amount));
    double net = Revenues[type].amount - Expenses[type].amount;
    // A net rate this small is rounding; if kept, it could announce a depletion that is not real.
    if (net > -GrossEpsilon && net < GrossEpsilon) net = 0.0;
    const Stock* stored = GrossRevenues.Find(type);
    if (net == stored->amount && stored->resource == type) return false;
    GrossRevenues.Set(type, Stock(type, net));
    return true;
}

// Finds the first stock to run out at the net rates; an empty name means none does. Holding 30 at
// -0.5 per second gives 60. On a tie the asset found first stays.
void ResourceNetworkValues::UpdateTimeToDepletion() {
    for (const Stock& asset : ResourcePool::Assets()) {
        const double gross = GrossRevenues[asset.resource].amount;
        if (!(gross < 0.0)) continue;
        Resource* r = ResourcesData::GetData(asset.resource);
        if (asset.amount > 0.0) {
            const double t = static_cast<double>(std::fabs(static_cast<float>(asset.amount / gross)));
            if (TimeToDepletion.first.empty() || TimeToDepletion.second > t) TimeToDepletion = {r->Type, t};
        } else if (log) {
            Log::PrintError("(RNV timeToDepletion check) " + r->DisplayName +
                            " revenue is negative, but stockpile is <= 0!");
        }
    }
}

// An expiry of zero or less counts as none. When both fall together depletion wins, so the split
// also zeroes the stock.
void ResourceNetworkValues::FindSoonestPointOfInterest() {
    UpdateTimeToDepletion();
    const float e = ResourcePool::Modifiers().GetNextModifierExpiration();
    if (!TimeToDepletion.first.empty()) {
        if (e > 0.0f && TimeToDepletion.second > static_cast<double>(e))
            TimeToPointOfInterest = {POI::ModifierExpiration, static_cast<double>(e)};
        else
            TimeToPointOfInterest = {POI::ResourceDepletion, TimeToDepletion.second};
    } else if (e > 0.0f) {
        TimeToPointOfInterest = {POI::ModifierExpiration, static_cast<double>(e)};
    }
    if (log)
        Log::Print("(RNV.FindSoonestPointOfInterest) {0} at {1} s", static_cast<int>(TimeToPointOfInterest.first),
                   TimeToPointOfInterest.second);
}

// An advance ending next to the depletion time ends exactly at it, but only when no other point of
// interest (a modifier expiry) comes first: snapping past that expiry would make the next split go
// back in time and move the stocks backwards.
bool ResourceNetworkValues::SnapApplies() const {
    return !(TimeToPointOfInterest.first == POI::ModifierExpiration && !TimeToDepletion.first.empty());
}

// Applies one span at fixed rates; choosing a span that crosses no point of interest is up to the
// caller. Times count from the building of the evaluation, not from the last advance.
void ResourceNetworkValues::AdvanceWithoutSplit(double seconds) {
    const double target = secondsElapsed + seconds;
    double elapsed = target;
    const double offset = target - TimeToDepletion.second;
    if (SnapApplies() && offset > -SnapEpsilon && offset < SnapEpsilon) elapsed = TimeToDepletion.second;

    ResourcePool::Modifiers().ProgressTime(seconds);

    // Each asset moves by gross × (new elapsed − old elapsed), taken off and put back in two steps.
    StockPile& assets = ResourcePool::Assets();
    for (std::size_t i = 0; i < assets.Count(); ++i) {
        const std::string& key = assets.KeyAt(i);
        const Stock* g = GrossRevenues.Find(key);
        // Without a net rate the resource was not part of this evaluation, and its stock stays put
        // until a new one is built.
        if (!g) continue;
        const Stock& asset = *(assets.begin() + static_cast<std::ptrdiff_t>(i));
        // A stock of 100 at -2, going from 10 to 15 seconds, gives taken 120, and 120 - 30 leaves
        // 90.
        const double taken = asset.amount - secondsElapsed * g->amount;
        assets.Set(key, Stock(asset.resource, elapsed * g->amount + taken));
    }
    secondsElapsed = elapsed;
}

std::unique_ptr<ResourceNetworkValues> ResourceNetworkValues::AddGrossRevenuesOverTime(double seconds) {
    // Iterative form of the split: each point of interest crossed builds one evaluation, however
    // long the advance, and a long idle advance never deepens the call stack.
    std::unique_ptr<ResourceNetworkValues> latest;
    ResourceNetworkValues* current = this;
    double remaining = seconds;
    for (;;) {
        const double target = current->secondsElapsed + remaining;
        const double offset = target - current->TimeToDepletion.second;
        const bool snaps = current->SnapApplies() && offset > -SnapEpsilon && offset < SnapEpsilon;
        const auto point = current->TimeToPointOfInterest;
        // A point exactly at the target is not crossed yet. The next advance starts with a step of
        // zero length up to it and then splits.
        if (snaps || point.first == POI::None || !(point.second < target)) {
            current->AdvanceWithoutSplit(remaining);
            return latest;
        }
        // Up to the point; this also counts the modifiers down by that span (charged once only).
        current->AdvanceWithoutSplit(point.second - current->secondsElapsed);
        if (point.first == POI::ResourceDepletion) {
            const std::string& type = current->TimeToDepletion.first;
            // The depletion time is rounded to float and can leave a remainder. Exact zero makes
            // the next evaluation see a shortage.
            ResourcePool::Assets().Set(type, Stock(type, 0.0));
        }
        remaining = target - point.second;
        // Built after stocks and modifiers have reached the point, because the constructor reads
        // them from the pool. The assignment frees the previous intermediate evaluation, so
        // current must be moved on at once.
        latest = std::make_unique<ResourceNetworkValues>();
        current = latest.get();
    }
}
