/*
 * Formats a stock entry as an icon name and an "x" amount; an unknown resource gets an empty icon
 * name.
 */
#include "ui/resources/panel_ResourceCounterDisplay.h"

#include <fmt/format.h>

#include "economy/Numbers.h"
#include "economy/ResourcesData.h"

std::string panel_ResourceCounterDisplay::Amount(double amount) {
    // 0.5 goes from "0.50" to "0.5" and 10 from "10.00" to "10", since trimming stops at the
    // point.
    std::string text = fmt::format("{:.2f}", amount);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A tiny negative such as -0.001 rounds to "-0.00" and would otherwise keep its sign.
    if (text == "-0") text = "0";
    if (Numbers::DecimalSeparator != '.')
        for (char& c : text)
            if (c == '.') c = Numbers::DecimalSeparator;
    return text;
}

void panel_ResourceCounterDisplay::Set(const Stock& amountPerUnit) {
    resource = amountPerUnit.resource;
    const Resource* definition = ResourcesData::GetDataOriginal(resource);
    iconSprite = definition ? definition->Sprite : std::string();
    counterText = "x" + Amount(amountPerUnit.amount);
}
