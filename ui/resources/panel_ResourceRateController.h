// panel_ResourceRateController: a rate per second with its resource icon and sign colour ("+2", "-0.5/SEC").
#pragma once
#include <string>

#include "economy/Stock.h"
#include "ui/TextTone.h"

enum class RateSign { Positive = 0, Negative = 1, None = 2 };

class panel_ResourceRateController {
public:
    bool shorthand = true;
    bool includeUnits = false;
    bool changeColor = true;
    // The symbol a zero rate shows in front of its number.
    RateSign zeroSign = RateSign::None;

    explicit panel_ResourceRateController(RateSign zeroSign = RateSign::None, bool includeUnits = false);

    // An empty type is an empty rate: no icon and no text (a building that produces nothing).
    void SetRate(const Stock& rate);
    const Stock& Rate() const { return rate; }

    // What the display shows.
    std::string iconSprite; // empty: the icon is transparent
    std::string text;
    TextTone tone = TextTone::Default;

private:
    enum class SignClass { Positive, Negative, Zero };

    void UpdateUI();

    Stock rate;
    // Starts as positive, so a first positive rate keeps the default colour.
    SignClass shownSign = SignClass::Positive;
};
