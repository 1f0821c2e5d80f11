/*
 * Holds the single economy state of the session and is the way in for changing it. Revenue and
 * expense changes go into the capacity tables, and an evaluation built from the pool turns those
 * into real flows. Advancing time runs that evaluation, installs its successor if a point of
 * interest was crossed, and reports the difference in stocks as income. The evaluation keeps
 * pointers to resources of the current data, so it is dropped before that data is replaced.
 * Changing a capacity does not in itself build a new evaluation; Rebuild does.
 */
#include "economy/ResourcePool.h"

#include <stdexcept>

#include "economy/ResourceNetworkValues.h"
#include "economy/ResourcesData.h"
#include "persistence/Serializer.h"

namespace {
// Members are destroyed in reverse order, so flow goes before the data its pointers refer to.
struct PoolState {
    std::unique_ptr<ResourcePool::Data> data;
    std::unique_ptr<ResourceNetworkValues> flow;
    StockPile income{"Income"};
};
PoolState& State() {
    static PoolState state;
    return state;
}
} // namespace

ResourcePool::Data::Data() : Modifiers(std::make_unique<ResourceModifiers>()) {}

// The modifiers are owned through a unique_ptr, so they are cloned and the two copies can change
// independently.
ResourcePool::Data::Data(const Data& copyFrom)
    : Assets(copyFrom.Assets), RevenuesCapacity(copyFrom.RevenuesCapacity), ExpensesCapacity(copyFrom.ExpensesCapacity),
      Modifiers(std::make_unique<ResourceModifiers>(*copyFrom.Modifiers)) {}

// Creates empty data on first use, so the accessors work before anything is loaded.
ResourcePool::Data& ResourcePool::DataModel() {
    PoolState& state = State();
    if (!state.data) state.data = std::make_unique<Data>();
    return *state.data;
}

// Passing null installs empty data. Event handlers stay registered, unlike in ClearAll.
void ResourcePool::SetDataModel(std::unique_ptr<Data> data) {
    PoolState& state = State();
    state.flow.reset();
    state.data = data ? std::move(data) : std::make_unique<Data>();
}

ResourceNetworkValues* ResourcePool::RealResourceFlow() { return State().flow.get(); }

// The new evaluation is in place before the event is raised, so handlers already see it. Null is
// stored without an event.
void ResourcePool::SetRealResourceFlow(std::unique_ptr<ResourceNetworkValues> flow) {
    PoolState& state = State();
    state.flow = std::move(flow);
    if (ResourceNetworkChanged.HasHandlers() && state.flow) ResourceNetworkChanged.Raise(GameLoopEventArgs());
}

void ResourcePool::Rebuild() { SetRealResourceFlow(std::make_unique<ResourceNetworkValues>()); }

StockPile& ResourcePool::Income() { return State().income; }

void ResourcePool::AddTo(const Stock& stock, StockPile& pile) { ResourceModifiers::AddTo(stock, pile); }
void ResourcePool::SubtractFrom(const Stock& stock, StockPile& pile) { ResourceModifiers::SubtractFrom(stock, pile); }

// The check comes before the addition, which creates the entry. An amount of zero also counts as a
// discovery, so building an evaluation can raise the event for components it adds.
void ResourcePool::AddAsset(const Stock& stock) {
    const bool had = Assets().Contains(stock.resource);
    AddTo(stock, Assets());
    if (!had) ResourceDiscoveredEvent.Raise(stock.resource);
}

void ResourcePool::AddAsset(const std::vector<Stock>& stocks) {
    for (const Stock& s : stocks) AddAsset(s);
}

void ResourcePool::SubtractAsset(const Stock& stock) { SubtractFrom(stock, Assets()); }

void ResourcePool::SubtractAsset(const std::vector<Stock>& stocks) {
    for (const Stock& s : stocks) SubtractAsset(s);
}

// Declares production and the matching demand for its components: 2 more of a resource needing 3
// of a component adds 6 to that component's expense. The unmodified recipe feeds the original
// tables, while the modifiers are told separately to update their own.
void ResourcePool::AddRevenue(const Stock& stock) {
    if (!Assets().Contains(stock.resource)) AddAsset(Stock(stock.resource, 0.0));
    AddTo(stock, RevenuesCapacityOriginal());
    const Resource* definition = ResourcesData::GetDataOriginal(stock.resource);
    if (!definition)
        throw std::out_of_range("(ResourcePool.AddRevenue) unknown resource type \"" + stock.resource + "\"");
    for (const Stock& c : definition->Components)
        AddTo(Stock(c.resource, c.amount * stock.amount), ExpensesCapacityOriginal());
    Modifiers().AddRevenue(stock);
}

void ResourcePool::AddRevenue(const std::vector<Stock>& stocks) {
    for (const Stock& s : stocks) AddRevenue(s);
}

void ResourcePool::SubtractRevenue(const Stock& stock) {
    const Resource* definition = ResourcesData::GetDataOriginal(stock.resource);
    if (!definition)
        throw std::out_of_range("(ResourcePool.SubtractRevenue) unknown resource type \"" + stock.resource + "\"");
    double amount = stock.amount;
    // The amount is capped at what is declared, and the capped value is used for the components
    // and modifiers too. Taking 8 from a declared 5 removes 5, so component expenses do not fall
    // by more than was removed.
    if (const Stock* declared = RevenuesCapacityOriginal().Find(stock.resource); declared && amount > declared->amount)
        amount = declared->amount;
    SubtractFrom(Stock(stock.resource, amount), RevenuesCapacityOriginal());
    for (const Stock& c : definition->Components)
        SubtractFrom(Stock(c.resource, c.amount * amount), ExpensesCapacityOriginal());
    Modifiers().SubtractRevenue(Stock(stock.resource, amount));
}

void ResourcePool::SubtractRevenue(const std::vector<Stock>& stocks) {
    for (const Stock& s : stocks) SubtractRevenue(s);
}

void ResourcePool::AddExpense(const Stock& stock) {
    if (!Assets().Contains(stock.resource)) AddAsset(Stock(stock.resource, 0.0));
    AddTo(stock, ExpensesCapacityOriginal());
}

void ResourcePool::SubtractExpense(const Stock& stock) { SubtractFrom(stock, ExpensesCapacityOriginal()); }

bool ResourcePool::CanAfford(const Stock& cost) {
    const Stock* held = Assets().Find(cost.resource);
    return held && cost.amount <= static_cast<double>(held->CountLong());
}

// An empty list is affordable. Each cost is compared with the whole holding on its own.
bool ResourcePool::CanAfford(const std::vector<Stock>& costs) {
    for (const Stock& c : costs)
        if (!CanAfford(c)) return false;
    return true;
}

bool ResourcePool::Contains(const std::string& resource) { return Assets().Contains(resource); }

void ResourcePool::AddBonus(const std::string& resource, const ResourceModifierPtr& modifier) {
    Modifiers().ApplyModifier(resource, modifier);
}

void ResourcePool::ProgressTime(double seconds) {
    PoolState& state = State();
    // Building may add component assets at zero, so it comes before the snapshot of the stocks.
    if (!state.flow) SetRealResourceFlow(std::make_unique<ResourceNetworkValues>());
    StockPile& income = state.income;
    income.Clear();
    // Income first holds the stocks before the advance and is turned into differences below: 40
    // before and 55 after gives 15.
    income.Add(Assets());
    // A null result means the installed evaluation is still current. However many points are
    // crossed, only the last evaluation is installed, so ResourceNetworkChanged is raised at most
    // once here.
    if (auto next = RealResourceFlow()->AddGrossRevenuesOverTime(seconds)) SetRealResourceFlow(std::move(next));
    const StockPile& assets = Assets();
    for (std::size_t i = 0; i < assets.Count(); ++i) {
        const std::string& key = assets.KeyAt(i);
        const Stock& asset = *(assets.begin() + static_cast<std::ptrdiff_t>(i));
        income.Set(key, Stock(asset.resource, asset.amount - income[key].amount));
    }
    IncomeEvent.Raise(income);
}

// Drops the event handlers along with the data, so listeners have to register again afterwards.
void ResourcePool::ClearAll() {
    PoolState& state = State();
    state.flow.reset();
    state.data = std::make_unique<Data>();
    ResourceNetworkChanged.Clear();
    ResourceDiscoveredEvent.Clear();
    IncomeEvent.Clear();
    state.income.Clear();
}

// The leading flag tells whether data follows. Load must read the flag, assets and modifiers in
// this same order.
void ResourcePool::Data::Save(std::ostream& stream, const Data* data) {
    using Corvex::Serialization::Serializer;
    auto lock = Serializer::Lock();
    Serializer::Serialize(stream, data != nullptr);
    if (!data) return;
    StockPile::Save(stream, data->Assets);
    ResourceModifiers::Save(stream, *data->Modifiers);
}

std::unique_ptr<ResourcePool::Data> ResourcePool::Data::Load(std::istream& stream, bool wideAmounts) {
    using Corvex::Serialization::Serializer;
    auto lock = Serializer::Lock();
    auto data = std::make_unique<Data>();
    // A false flag leaves the fresh, empty data as the result.
    if (Serializer::DeserializeToBool(stream)) {
        data->Assets = StockPile::Load(stream, wideAmounts);
        // Nothing spends below zero; a held amount below it (beyond rounding) can only be damage.
        for (const Stock& stock : data->Assets)
            if (stock.amount < -NegativeAmountTolerance)
                throw std::runtime_error("(ResourcePool.Data.Load) " + stock.resource + " holds a negative amount");
        data->Modifiers = ResourceModifiers::Load(stream);
    }
    return data;
}
