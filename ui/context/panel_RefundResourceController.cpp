/*
 * Fills one refund row with an icon and a signed amount.
 */
#include "ui/context/panel_RefundResourceController.h"

#include <fmt/format.h>

#include "economy/Numbers.h"
#include "economy/ResourcesData.h"

void panel_RefundResourceController::SetRefund(const Stock& value) {
    stock = value;
    const Resource* definition = ResourcesData::GetDataOriginal(stock.resource);
    iconSprite = definition ? definition->Sprite : std::string();
    // The short form goes through the whole count, while the long form prints the stored amount
    // itself.
    refund =
        shorthand ? "+" + Numbers::GetShorthand(stock.CountLong(), false, false) : fmt::format("+{0}", stock.amount);
}
