/*
 * Formats a stock's amount as short or grouped text and picks its sprite, which is empty when the
 * resource has no definition.
 */
#include "ui/resources/panel_StockDisplayController.h"

#include <cstdlib>

#include "economy/Numbers.h"
#include "economy/ResourcesData.h"

// A comma goes before a digit when the digits left, itself included, are a multiple of three: in
// 12345 that is index 2. Widening before the absolute value keeps the smallest 32-bit number in
// range.
std::string panel_StockDisplayController::Grouped(std::int32_t count) {
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(count)));
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return count < 0 ? "-" + grouped : grouped;
}

void panel_StockDisplayController::SetStock(const Stock& value) {
    stock = value;
    const Resource* definition = ResourcesData::GetDataOriginal(stock.resource);
    iconSprite = definition ? definition->Sprite : std::string();
    text = shorthand ? Numbers::GetShorthand(stock.CountLong(), false, false) : Grouped(stock.Count());
}
