/*
 * Works out the income texts of a resource from the current flow. SetResource stores the type and
 * icon, then calls UpdateUI, which rewrites the revenue and gross texts and rebuilds one expense
 * row per consumer. Without a flow the amounts count as 0 and no rows appear.
 */
#include "ui/resources/panel_ResourceIncomeOverview.h"

#include <cmath>

#include <fmt/format.h>

#include "economy/Numbers.h"
#include "economy/ResourceNetworkValues.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"

// A zero whole gives 0 instead of a division by zero. In the default rounding mode halves go to
// the even number, so 12.5 becomes 12.
int panel_ResourceIncomeOverview::Percent(double part, double whole) {
    if (whole == 0.0) return 0;
    const float ratio = static_cast<float>(part / whole);
    return static_cast<int>(std::nearbyint(ratio * 100.0f));
}

void panel_ResourceIncomeOverview::SetResource(const std::string& type) {
    resource = type;
    const Resource* definition = ResourcesData::GetDataOriginal(type);
    iconSprite = definition ? definition->Sprite : std::string();
    UpdateUI();
}

namespace {
std::string PercentText(int percent) { return fmt::format("{0}%", percent); }
} // namespace

void panel_ResourceIncomeOverview::UpdateUI() {
    expensesPanels.clear();
    const ResourceNetworkValues* flow = ResourcePool::RealResourceFlow();
    const double revenue = flow ? flow->Revenues[resource].amount : 0.0;
    const double expenses = flow ? flow->Expenses[resource].amount : 0.0;
    const double gross = flow ? flow->GrossRevenues[resource].amount : 0.0;

    revenueAmountText = "+ " + Numbers::GetShorthand(revenue, true, false);
    const int production = Percent(revenue, ResourcePool::RevenuesCapacityOriginal()[resource].amount);
    // A real amount that rounds to 0 is shown as "<1%": 1 out of a capacity of 1000 is 0.1
    // percent.
    productionPercentText = production != 0 || revenue == 0.0 ? PercentText(production) : "<1%";

    grossAmountText = (gross < 0.0 ? "- " : "+ ") + Numbers::GetShorthand(gross, true, false);
    grossTone = gross < 0.0 ? TextTone::NegativeGross : TextTone::Black;
    if (revenue == 0.0)
        grossPercentText = "-%";
    else {
        const int kept = Percent(revenue - expenses, revenue);
        // The sign of gross settles a share that rounds to 0: a revenue of 1000 with a gross of -3
        // shows "-1%", with +3 "<1%".
        grossPercentText = kept != 0 || gross == 0.0 ? PercentText(kept) : gross < 0.0 ? "-1%" : "<1%";
    }

    const Resource* definition = ResourcesData::GetDataOriginal(resource) ? ResourcesData::GetData(resource) : nullptr;
    if (!flow || !definition) return;
    const auto dependents = flow->Dependents.find(definition);
    if (dependents == flow->Dependents.end()) return;
    for (const Resource* consumer : dependents->second) {
        Expense& row = expensesPanels.emplace_back();
        row.dependent = consumer->Type;
        row.iconSprite = consumer->Sprite;
        const Stock* needed = nullptr;
        for (const Stock& component : consumer->Components)
            if (component.resource == resource) needed = &component;
        // A dependent whose components do not name this resource keeps its row, with zero amounts.
        if (!needed) {
            row.expenseText = "- 0";
            row.expensePercentText = "0%";
            continue;
        }
        // What a consumer takes is its own revenue times its need per unit: 3 made at 2 each takes
        // 6.
        const double expense = flow->Revenues[consumer->Type].amount * needed->amount;
        row.expenseText = "- " + Numbers::GetShorthand(expense, true, false);
        row.expenseTone = expense == 0.0 ? TextTone::Black : TextTone::NegativeGross;
        if (revenue == 0.0)
            row.expensePercentText = "-%";
        else {
            const int share = Percent(expense, revenue);
            row.expensePercentText = share != 0 || expense == 0.0 ? PercentText(share) : "<1%";
        }
    }
}
