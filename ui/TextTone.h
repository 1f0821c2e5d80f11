// TextTone: which of the theme's text colours a display asks for; the widgets turn it into a colour.
#pragma once

enum class TextTone {
    Default,       // the display's own default colour
    Green,         // the theme's TextGreen: a gain
    Red,           // the theme's TextRed: a loss, or something the player cannot afford
    NegativeGross, // the theme's NegativeGrossRevenueTextColor
    Black,
};
