/*
 * Turns a stock's amount into signed text, an icon and a tone. SetRate stores the stock and looks
 * up its sprite, then UpdateUI derives the text on every call but the tone only when the sign
 * class changes.
 */
#include "ui/resources/panel_ResourceRateController.h"

#include <fmt/format.h>

#include "economy/Numbers.h"
#include "economy/ResourcesData.h"

panel_ResourceRateController::panel_ResourceRateController(RateSign zero, bool units)
    : includeUnits(units), zeroSign(zero) {}

void panel_ResourceRateController::SetRate(const Stock& value) {
    rate = value;
    const Resource* resource = ResourcesData::GetDataOriginal(rate.resource);
    iconSprite = resource ? resource->Sprite : std::string();
    UpdateUI();
}

void panel_ResourceRateController::UpdateUI() {
    if (rate.resource.empty()) {
        text.clear();
        return;
    }
    const double amount = rate.amount;
    const std::string number = shorthand ? Numbers::GetShorthand(amount, false, false) : fmt::format("{}", amount);
    const SignClass sign = amount > 0.0 ? SignClass::Positive : amount < 0.0 ? SignClass::Negative : SignClass::Zero;
    const char* zeroSymbol = zeroSign == RateSign::Positive ? "+" : zeroSign == RateSign::Negative ? "-" : "";
    // A negative number brings its own minus from the formatting, so a symbol is added just for
    // positive and zero: without shorthand, 0.5 gives "+0.5" and -0.5 stays "-0.5".
    text = sign == SignClass::Positive ? "+" + number : sign == SignClass::Negative ? number : zeroSymbol + number;
    if (includeUnits) text += "/SEC";
    // Going from 2 to -1 turns the tone red and going on to -3 leaves it alone, so a new
    // changeColor value shows at the next sign change.
    if (sign != shownSign) {
        shownSign = sign;
        if (sign == SignClass::Zero || !changeColor)
            tone = TextTone::Default;
        else
            tone = sign == SignClass::Positive ? TextTone::Green : TextTone::Red;
    }
}
