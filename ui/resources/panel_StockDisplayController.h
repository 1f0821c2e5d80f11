// panel_StockDisplayController: a stock's icon and amount, as a short number ("12.3K") or in full with group
// separators ("12,345"); used by the chest opening and the harvest popups.
#pragma once
#include <string>

#include "economy/Stock.h"

class panel_StockDisplayController {
public:
    bool shorthand = true;

    void SetStock(const Stock& stock);
    const Stock& GetStock() const { return stock; }

    std::string iconSprite;
    std::string text;

    // "1,234,567": the whole units with a separator every three digits.
    static std::string Grouped(std::int32_t count);

private:
    Stock stock;
};
