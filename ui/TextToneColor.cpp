#include "ui/TextToneColor.h"

#include "ui/Config.h"

engine::Color ToneColor(TextTone tone, engine::Color defaultColor) {
    switch (tone) {
    case TextTone::Green: return Config::TextGreen();
    case TextTone::Red: return Config::TextRed();
    case TextTone::NegativeGross: return Config::NegativeGrossRevenueTextColor();
    case TextTone::Black: return engine::Color::Black();
    case TextTone::Default: break;
    }
    return defaultColor;
}
