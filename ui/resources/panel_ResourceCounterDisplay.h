// panel_ResourceCounterDisplay: a resource icon with an amount per unit ("x2", "x0.5").
#pragma once
#include <string>

#include "economy/Stock.h"

class panel_ResourceCounterDisplay {
public:
    void Set(const Stock& amountPerUnit);

    std::string resource;
    std::string iconSprite;
    std::string counterText;

    // "0.##": at most two decimals, no trailing zeros.
    static std::string Amount(double amount);
};
