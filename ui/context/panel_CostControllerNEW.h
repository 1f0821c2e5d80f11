// panel_CostControllerNEW: one cost of a building or an upgrade, red while the player cannot afford it.
#pragma once
#include <string>

#include "economy/Stock.h"
#include "ui/TextTone.h"

class panel_CostControllerNEW {
public:
    bool shorthand = true;

    void SetCost(const Stock& cost);
    const Stock& Cost() const { return stock; }
    // Every frame while shown: the colour follows the affordability of this one cost.
    void Recolour();
    bool CanAfford() const { return canAfford; }

    std::string iconSprite;
    std::string cost;
    TextTone tone = TextTone::Default;

private:
    Stock stock;
    bool canAfford = true;
};
