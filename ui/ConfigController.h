// ConfigController: the designer's colours and pictures of the interface (data/interface.json), in five
// records; every panel takes its look from them through Config. Colours are read as red, green, blue and
// alpha from 0 to 1; pictures are the names of interface art (InterfaceArt).
#pragma once
#include <filesystem>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

// The fields of each record, one list per kind: the records, the table reader and Config follow them.
// clang-format off
#define SKERRY_BUTTON_COLORS(X) \
    X(HeaderGreen) \
    X(HeaderRed) \
    X(HeaderGray) \
    X(TextLightGreen) \
    X(TextGreen) \
    X(TextLightRed) \
    X(TextRed) \
    X(ButtonDefault) \
    X(ButtonDisabled) \
    X(ButtonGreen) \
    X(ButtonRed) \
    X(ButtonResearchCompleted) \
    X(ButtonResearchAvailable) \
    X(ButtonResearchSelected) \
    X(ButtonResearchDisabled) \
    X(ButtonBronze) \
    X(ButtonSilver) \
    X(ButtonGold)
#define SKERRY_BUTTON_SPRITES(X) \
    X(ButtonDefaultSprite) \
    X(ButtonPressedSprite) \
    X(ButtonWhiteSprite) \
    X(ButtonWhitePressedSprite)
#define SKERRY_PANEL_COLORS(X) \
    X(TabSelected) \
    X(TabDeselected) \
    X(CommonItemColor) \
    X(RareItemColor) \
    X(VeryRareItemColor) \
    X(LegendaryItemColor) \
    X(LevelHigh) \
    X(LevelMid) \
    X(LevelLow) \
    X(ProgressBarColor)
#define SKERRY_PANEL_SPRITES(X) \
    X(PanelIndentedSprite) \
    X(PanelBronzeSprite) \
    X(PanelSilverSprite) \
    X(PanelGoldSprite) \
    X(TabDeselectedSprite) \
    X(TabCenterSprite) \
    X(TabRightSprite) \
    X(TabLeftSprite) \
    X(PanelWhiteIndentedSprite) \
    X(TabWhiteDeselectedSprite) \
    X(TabWhiteCenterSprite) \
    X(TabWhiteRightSprite) \
    X(TabWhiteLeftSprite) \
    X(LineSprite) \
    X(LineWhiteSprite)
#define SKERRY_ICON_SPRITES(X) \
    X(UnknownResearch) \
    X(Alert) \
    X(Unknown) \
    X(UnknownClear) \
    X(Add) \
    X(Minus) \
    X(Minimize) \
    X(Close) \
    X(Notification0) \
    X(Notification1) \
    X(Notification2) \
    X(Notification3) \
    X(Notification4) \
    X(Notification5) \
    X(Notification6) \
    X(Notification7) \
    X(Notification8) \
    X(Notification9) \
    X(Notification9Plus)
#define SKERRY_TEXT_COLORS(X) \
    X(CommonItemColor) \
    X(RareItemColor) \
    X(VeryRareItemColor) \
    X(LegendaryItemColor) \
    X(NegativeGrossRevenue)
#define SKERRY_CHEST_SPRITES(X) \
    X(ChestWooden) \
    X(ChestBronze) \
    X(ChestSilver) \
    X(ChestGold)
// clang-format on

#define SKERRY_COLOR_FIELD(name) engine::Color name;
#define SKERRY_SPRITE_FIELD(name) std::string name;

class ConfigController : public engine::Component {
public:
    struct ButtonConfig {
        SKERRY_BUTTON_COLORS(SKERRY_COLOR_FIELD)
        SKERRY_BUTTON_SPRITES(SKERRY_SPRITE_FIELD)
    };
    struct PanelConfig {
        SKERRY_PANEL_COLORS(SKERRY_COLOR_FIELD)
        SKERRY_PANEL_SPRITES(SKERRY_SPRITE_FIELD)
    };
    struct IconConfig {
        SKERRY_ICON_SPRITES(SKERRY_SPRITE_FIELD)
    };
    struct TextConfig {
        SKERRY_TEXT_COLORS(SKERRY_COLOR_FIELD)
    };
    struct SpritesConfig {
        SKERRY_CHEST_SPRITES(SKERRY_SPRITE_FIELD)
    };
    struct Records {
        ButtonConfig Buttons;
        PanelConfig Panels;
        IconConfig Icons;
        TextConfig Text;
        SpritesConfig Sprites;
    };

    // The table from data, from the moment the component exists (panels built with the scene read it).
    ConfigController() : records(Table()) {}

    Records records;

    // The registered one, else the component on the object tagged "GameController" (then registered).
    static ConfigController* Instance();
    // The table as read from data (read on first use): what Config gives without a scene.
    static const Records& Table();
    // Reads a table; a missing or wrong field is a data error naming the file and the field.
    static Records LoadFromText(const std::string& text, const std::string& sourceName = "interface.json");
    static void LoadFromFile(const std::filesystem::path& file);

    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline ConfigController* instance = nullptr;
};

#undef SKERRY_COLOR_FIELD
#undef SKERRY_SPRITE_FIELD
