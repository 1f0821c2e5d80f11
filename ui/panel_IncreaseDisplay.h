// panel_IncreaseDisplay: one row of the welcome-back message, a resource's change while the player was away.
#pragma once
#include <string>

#include "economy/Stock.h"
#include "engine/Color.h"

class panel_IncreaseDisplay {
public:
    enum class Direction {
        LargeIncrease,
        MediumIncrease,
        SmallIncrease,
        NoGrowth,
        SmallDecrease,
        MediumDecrease,
        LargeDecrease
    };

    Stock difference;
    float range = 0.0f;
    float largeThreshold = 0.0f;
    float mediumThreshold = 0.0f;

    // Designer colours of the amount and the direction picture.
    engine::Color textLightGreen{170, 230, 150, 255};
    engine::Color textGreen{40, 170, 60, 255};
    engine::Color textLightRed{240, 160, 150, 255};
    engine::Color textRed{200, 40, 40, 255};

    // What the row shows after UpdateUI.
    bool visible = false;
    std::string resourceIcon;
    std::string nameText;
    std::string increaseText;
    Direction differenceDirection = Direction::NoGrowth;
    engine::Color color = engine::Color::White();

    // Stores the change and its scale: the medium picture from a third of the range, the large from two thirds.
    void SetStock(const Stock& difference, float range);
    // A change of a resource not in the table hides the row.
    void UpdateUI();

    static engine::Color Blend(engine::Color from, engine::Color to, float t);
};
