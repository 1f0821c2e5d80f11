// ResourceNetworkValues: one evaluation of the resource network (real flows under shortages, the next
// point of interest) and the advance of the stocks along it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "economy/POI.h"
#include "economy/Resource.h"
#include "economy/StockPile.h"
#include "economy/clampedfloat.h"

class ResourceNetworkValues {
public:
    // Debug lines of every step; they carry no behaviour.
    static inline bool log = false;
    // Number of evaluations built since start (benchmarks show an advance costs one per point of interest).
    static inline std::uint64_t EvaluationsBuilt = 0;

    // Builds a complete evaluation from the current pool.
    ResourceNetworkValues();
    ResourceNetworkValues(const ResourceNetworkValues&) = delete;
    ResourceNetworkValues& operator=(const ResourceNetworkValues&) = delete;

    StockPile Revenues{"Revenues"};
    StockPile Expenses{"Expenses"};
    StockPile GrossRevenues{"GrossRevenues"};
    // For each component resource, the held resources that consume it, in table order.
    std::unordered_map<const Resource*, std::vector<Resource*>> Dependents;
    std::pair<std::string, double> TimeToDepletion{"", 0.0};
    std::pair<POI, double> TimeToPointOfInterest{POI::None, 0.0};
    std::unordered_map<std::string, clampedfloat> Efficiencies;
    std::unordered_map<std::string, clampedfloat> ProductivityValues;

    // Whether the pool held any assets when this was built (otherwise there are no flows).
    bool HasFlows() const { return hasFlows; }
    double SecondsElapsed() const { return secondsElapsed; }
    const std::vector<Resource*>& EndResources() const { return noExpenseResources; }
    const std::vector<Resource*>& NoComponentResources() const { return noComponentResources; }

    void GetEndResources();
    void CalculateRealResourceFlow();
    bool GetNewRevenues(Resource* resource);
    bool GetNewExpenses(Resource* resource);
    bool GetNewGross(Resource* resource);
    void UpdateTimeToDepletion();
    void FindSoonestPointOfInterest();

    // Advances assets and modifiers by the seconds, splitting at every point of interest on the way.
    // Returns the evaluation current at the end when it is not this one (this one is then finished).
    std::unique_ptr<ResourceNetworkValues> AddGrossRevenuesOverTime(double seconds);

private:
    void AdvanceWithoutSplit(double seconds);
    bool SnapApplies() const;

    StockPile lockedRevenues{"LockedRevenues"};
    std::vector<Resource*> noExpenseResources;
    std::vector<Resource*> noComponentResources;
    double secondsElapsed = 0.0;
    bool hasFlows = false;
};
