// panel_TradeIn: once the whole map is explored, spare explore points buy a random item (10 points each).
#pragma once
#include <string>
#include <vector>

class panel_TradeIn {
public:
    static constexpr int Price = 10;

    // The items a trade can give; a type that is not a known item is never given.
    std::vector<std::string> itemTypes{"chest1", "chest2", "overtime", "harvest festival", "lean recipe"};

    // Every frame: hidden while any tile is unexplored; then enabled from 10 points.
    void UpdateUI();
    // Trades 10 points for an item whose flight starts at the button; the item's type, or "" (and nothing
    // charged) when the trade is refused.
    std::string Touch(float buttonX = 0.0f, float buttonY = 0.0f);

    bool shown = false;
    bool enabled = false;
};
