// Config: one read-only accessor per designer colour and picture of the interface, read from the scene's
// ConfigController (else from the table in data, so that panels built without a scene look the same).
#pragma once
#include <string>

#include "ui/ConfigController.h"

class Config {
public:
    static const ConfigController::Records& Records();

#define SKERRY_CONFIG_ACCESSOR(record, type, name)                                                                     \
    static const type& name() { return Records().record.name; }
#define SKERRY_BUTTON_COLOR(name) SKERRY_CONFIG_ACCESSOR(Buttons, engine::Color, name)
#define SKERRY_BUTTON_SPRITE(name) SKERRY_CONFIG_ACCESSOR(Buttons, std::string, name)
#define SKERRY_PANEL_COLOR(name) SKERRY_CONFIG_ACCESSOR(Panels, engine::Color, name)
#define SKERRY_PANEL_SPRITE(name) SKERRY_CONFIG_ACCESSOR(Panels, std::string, name)
#define SKERRY_ICON_SPRITE(name) SKERRY_CONFIG_ACCESSOR(Icons, std::string, name)
#define SKERRY_CHEST_SPRITE(name) SKERRY_CONFIG_ACCESSOR(Sprites, std::string, name)
    SKERRY_BUTTON_COLORS(SKERRY_BUTTON_COLOR)
    SKERRY_BUTTON_SPRITES(SKERRY_BUTTON_SPRITE)
    SKERRY_PANEL_COLORS(SKERRY_PANEL_COLOR)
    SKERRY_PANEL_SPRITES(SKERRY_PANEL_SPRITE)
    SKERRY_ICON_SPRITES(SKERRY_ICON_SPRITE)
    SKERRY_CHEST_SPRITES(SKERRY_CHEST_SPRITE)
#undef SKERRY_BUTTON_COLOR
#undef SKERRY_BUTTON_SPRITE
#undef SKERRY_PANEL_COLOR
#undef SKERRY_PANEL_SPRITE
#undef SKERRY_ICON_SPRITE
#undef SKERRY_CHEST_SPRITE
#undef SKERRY_CONFIG_ACCESSOR

    // The text colours carry "Text" in their names (the panel record has item colours of the same names).
    static const engine::Color& CommonItemTextColor() { return Records().Text.CommonItemColor; }
    static const engine::Color& RareItemTextColor() { return Records().Text.RareItemColor; }
    static const engine::Color& VeryRareItemTextColor() { return Records().Text.VeryRareItemColor; }
    static const engine::Color& LegendaryItemTextColor() { return Records().Text.LegendaryItemColor; }
    static const engine::Color& NegativeGrossRevenueTextColor() { return Records().Text.NegativeGrossRevenue; }
};
