/*
 * Shows what removing a building loses and returns, and carries out the removal on the tile
 * selected at the time of the press.
 */
#include "ui/context/panel_RefundControllerNEW.h"

#include "economy/Building.h"
#include "map/Map.h"
#include "rules/PlayRules.h"
#include "ui/context/ContextMenuState.h"

void panel_RefundControllerNEW::RefreshRefundUI(const Building* selected) {
    building = selected;
    refundControllers.clear();
    // A building without production (the launch pad) loses nothing: an empty rate.
    const std::vector<Stock>* processes = building ? &building->UpgradedProcesses() : nullptr;
    // Only the first process is shown, negated so that a production of 5 reads as -5.
    rateController.SetRate(processes && !processes->empty() ? -processes->front() : Stock());
    if (!building) return;
    // Costs with a zero amount get no row, so paid amounts of 100 and 0 give one refund entry.
    for (const Stock& paid : building->UpgradedTotalCosts())
        if (paid.amount != 0.0) refundControllers.emplace_back().SetRefund(paid);
}

void panel_RefundControllerNEW::Refund() {
    const MapTile* tile = Map::Selected();
    if (!tile || !face || !face->AcceptsPresses()) return;
    if (!PlayRules::WhyNotRemove(tile->Position()).empty()) return;
    building = nullptr; // about to be removed
    PlayRules::Remove(tile->Position());
}
