// p_OccupiedTileTabController: the occupied face's three tabs; the upgrade tab is current at start.
#pragma once

class p_OccupiedTileTabController {
public:
    enum class Tab { Upgrade, Details, Refund };

    Tab Current() const { return current; }
    // Closes the old tab and opens the new one.
    void SetCurrent(Tab tab) { current = tab; }
    void OpenUpgradeTab() { SetCurrent(Tab::Upgrade); }
    void OpenDetailsTab() { SetCurrent(Tab::Details); }
    void OpenRefundTab() { SetCurrent(Tab::Refund); }

private:
    Tab current = Tab::Upgrade;
};
