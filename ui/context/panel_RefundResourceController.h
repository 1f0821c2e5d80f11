// panel_RefundResourceController: one resource given back when the building is removed ("+250").
#pragma once
#include <string>

#include "economy/Stock.h"

class panel_RefundResourceController {
public:
    bool shorthand = true;

    void SetRefund(const Stock& refund);
    const Stock& Refund() const { return stock; }

    std::string iconSprite;
    std::string refund;

private:
    Stock stock;
};
