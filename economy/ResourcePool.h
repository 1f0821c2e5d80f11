// ResourcePool: the session's one economy (assets, capacities, modifiers, current network evaluation).
#pragma once
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/GameLoopEventArgs.h"
#include "economy/ResourceModifiers.h"
#include "economy/StockPile.h"

class ResourceNetworkValues;

class ResourcePool {
public:
    // The persistent part of the pool.
    class Data {
    public:
        StockPile Assets{"Assets"};
        StockPile RevenuesCapacity{"RevenuesCapacity"};
        StockPile ExpensesCapacity{"ExpensesCapacity"};
        std::unique_ptr<ResourceModifiers> Modifiers;

        Data();
        Data(const Data& copyFrom);
        Data& operator=(const Data&) = delete;

        // A loaded asset below minus this is damage (rounding leaves far smaller ones).
        static constexpr double NegativeAmountTolerance = 1e-6;

        // Assets and modifiers only; capacities are rebuilt by the buildings loaded next.
        // wideAmounts: whether the file stores 8-byte stock amounts (see Stock::HasWideAmounts).
        static void Save(std::ostream& stream, const Data* data);
        static std::unique_ptr<Data> Load(std::istream& stream, bool wideAmounts);
    };

    static Data& DataModel();
    // Installs loaded or new data. The current evaluation points into the old data, so it is dropped (no event).
    static void SetDataModel(std::unique_ptr<Data> data);

    static StockPile& Assets() { return DataModel().Assets; }
    static StockPile& RevenuesCapacityOriginal() { return DataModel().RevenuesCapacity; }
    static StockPile& ExpensesCapacityOriginal() { return DataModel().ExpensesCapacity; }
    static StockPile& RevenuesCapacity() { return DataModel().Modifiers->ModRevenuesCapacity; }
    static StockPile& ExpensesCapacity() { return DataModel().Modifiers->ModExpensesCapacity; }
    static ResourceModifiers& Modifiers() { return *DataModel().Modifiers; }

    static ResourceNetworkValues* RealResourceFlow();
    // Installs an evaluation and raises ResourceNetworkChanged (when it has handlers and the value is set).
    static void SetRealResourceFlow(std::unique_ptr<ResourceNetworkValues> flow);
    // Builds a fresh evaluation from the pool as it is and installs it.
    static void Rebuild();

    static StockPile& Income();

    // Handlers read the new evaluation from RealResourceFlow(), not from the arguments.
    static inline Event<const GameLoopEventArgs&> ResourceNetworkChanged;
    static inline Event<const std::string&> ResourceDiscoveredEvent;
    static inline Event<const StockPile&> IncomeEvent;

    static void AddTo(const Stock& stock, StockPile& pile);
    static void SubtractFrom(const Stock& stock, StockPile& pile);
    static void AddAsset(const Stock& stock);
    static void AddAsset(const std::vector<Stock>& stocks);
    static void SubtractAsset(const Stock& stock);
    static void SubtractAsset(const std::vector<Stock>& stocks);
    static void AddRevenue(const Stock& stock);
    static void AddRevenue(const std::vector<Stock>& stocks);
    static void SubtractRevenue(const Stock& stock);
    static void SubtractRevenue(const std::vector<Stock>& stocks);
    static void AddExpense(const Stock& stock);
    static void SubtractExpense(const Stock& stock);
    // Only whole units held count: 10.9 food affords 10, 9.99 does not.
    static bool CanAfford(const Stock& cost);
    static bool CanAfford(const std::vector<Stock>& costs);
    static bool Contains(const std::string& resource);
    static void AddBonus(const std::string& resource, const ResourceModifierPtr& modifier);

    static void ProgressTime(double seconds);

    static void ClearAll();
};
