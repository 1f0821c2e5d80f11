/*
 * Presents two shop items as cards on one sheet. The items hold all state; Show() copies their
 * texts, colours and flags into the widgets and decides nothing itself. A touch goes to the item
 * first and Show() follows at once, so the card reflects the result without waiting for the next
 * frame. Update() advances the chest even while the shop is closed and redraws only while it is
 * open.
 */
#include "ui/menu_ShopController.h"

#include "assets/UiArt.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "progression/ItemsData.h"
#include "ui/Config.h"
#include "ui/ItemIcons.h"
#include "ui/menus/MenuSheet.h"
#include "ui/shell/AlertFeeders.h"
#include "ui/shell/InterfaceArt.h"
#include "ui/shell/ShellArt.h"

using engine::UiBlueprint;

menu_ShopController* menu_ShopController::Instance() {
    if (instance) return instance;
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* object = scene->FindWithTag("ShopMenu"))
            instance = object->GetComponent<menu_ShopController>();
    return instance;
}

int menu_ShopController::AlertCount() const {
    int sum = 0;
    for (const ShopItem* item : shopItems) sum += item->GetAlertCount();
    return sum;
}

void menu_ShopController::OnCreate() {
    instance = this;
    const ItemData* bronze = ItemsData::GetData("chest2");
    // Builds one card 330 units high whose upper edge is at `top`. The chest covers 0 to -330 and
    // the idle card -370 to -700, leaving 40 between them. The sheet of 900 has 900 - 32 - 150 =
    // 718 units of content, so both fit; a third card would need a taller sheet.
    const auto entry = [](const std::string& name, float top, const std::string& title, const std::string& text,
                          engine::TextureId picture, engine::Color tint) {
        return MenuSheet::Card(name)
            .Anchors({0, 1}, {1, 1}, {0, top - 330}, {0, top})
            .Child(UiBlueprint::Image("Picture")
                       .Anchors({0, 0.5f}, {0, 0.5f}, {28, -110}, {248, 110})
                       .Texture(picture)
                       .Color(tint)
                       .PreserveAspect())
            .Child(MenuSheet::Label("Title", title, 52, true)
                       .Anchors({0, 1}, {1, 1}, {280, -100}, {-28, -24})
                       .Align(engine::TextAlign::Left))
            .Child(MenuSheet::Label("Text", text, 38)
                       .Anchors({0, 1}, {1, 1}, {280, -170}, {-28, -104})
                       .Align(engine::TextAlign::Left)
                       .TextColor(MenuSheet::SoftInk));
    };
    // Without data for the chest, the card still appears, with a plain circle in bronze as its
    // picture. The text line is filled by Show().
    UiBlueprint chest = entry("FreeChest", 0, "Free chest", "", bronze ? ItemIcons::Icon(*bronze) : ShellArt::Circle(),
                              bronze ? ItemIcons::Tint(*bronze) : Config::ButtonBronze())
                            .Child(MenuSheet::ActionButton("ChestButton", " ")
                                       .Anchors({0, 0}, {1, 0}, {280, 28}, {-28, 148})
                                       .OnClick([this] {
                                           freeChest.ButtonTouch();
                                           Show();
                                       })
                                       .Bind(chestButton));
    UiBlueprint idle =
        entry("IdleTime", -370, "Time away", "", UiArt::Texture("icon/bonus_overtime"), engine::Color::White())
            .Child(MenuSheet::ActionButton("IdleTimeButton", " ")
                       .Anchors({0, 0}, {1, 0}, {280, 28}, {-28, 148})
                       .OnClick([this] {
                           idleTime.button.Raise();
                           Show();
                       })
                       .Bind(idleButton));
    engine::SceneObject& panel =
        MenuSheet::Sheet("ShopPanel", "Shop", 900.0f, [this] { Toggle(); }, {std::move(chest), std::move(idle)})
            .Build(Object().GetScene(), &Object());
    mainPanel = panel.GetComponent<engine::UiElement>();
    // The countdown and idle texts are found by object name, so these paths depend on the card
    // names and on the "Text" child made above. After a rename the pointer would stay null and
    // Show() would silently skip that text.
    if (engine::SceneObject* text = panel.FindChild("Content/FreeChest/Text"))
        chestCountdown = text->GetComponent<engine::UiText>();
    if (engine::SceneObject* text = panel.FindChild("Content/IdleTime/Text"))
        idleCurrent = text->GetComponent<engine::UiText>();
    panel.SetActive(false);
}

void menu_ShopController::OnFirstFrame() {
    Menu::OnFirstFrame();
    if (engine::UiElement* badge = engine::Ui::Find("MainTabs/ShopButton/Alerts"))
        if (auto* alerts = badge->Object().GetComponent<ShopAlerts>())
            alerts->entriesCount = [] { return Instance() ? Instance()->AlertCount() : 0; };
}

void menu_ShopController::OnDestroy() {
    // Leaves the cache alone if another instance has registered since.
    if (instance == this) instance = nullptr;
}

void menu_ShopController::OnOpen() {
    // The items hear of the opening before the first draw, so any change they make is already in
    // the widgets.
    for (ShopItem* item : shopItems) item->OnShopOpen();
    Show();
}

void menu_ShopController::Update() {
    Menu::Update();
    // Runs before Show(), so an open shop draws this frame's countdown and not the previous one.
    freeChest.Update();
    if (Active()) Show();
}

// Can be called at any time and as often as needed: it only reads the items, and a widget that was
// not found is skipped.
void menu_ShopController::Show() {
    // A button's caption is a text object among its direct children, so the text is written there.
    // Every direct text child receives it, which means a second one could not keep its own words.
    const auto label = [](engine::UiButton* button, const std::string& text) {
        if (!button) return;
        for (engine::SceneObject* child : button->Object().Children())
            if (auto* t = child->GetComponent<engine::UiText>()) t->text = text;
    };
    if (chestButton) {
        chestButton->interactable = freeChest.buttonInteractable;
        // Colour and touch follow separate flags: green tells that the chest is available, while
        // buttonInteractable alone decides whether the button reacts.
        chestButton->color = freeChest.available ? Config::ButtonGreen() : Config::ButtonDisabled();
        label(chestButton, freeChest.buttonText);
    }
    if (chestCountdown)
        chestCountdown->text = freeChest.available ? "Ready to open!" : "Next chest in " + freeChest.countdownText;
    if (idleButton) {
        idleButton->interactable = idleTime.buttonInteractable;
        // Here the item supplies the colour itself, unlike the chest, whose colour is chosen
        // above.
        idleButton->color = idleTime.buttonColor;
        label(idleButton, idleTime.upgradeIdleTimeText);
    }
    if (idleCurrent) idleCurrent->text = "The island works " + idleTime.currentIdleTimeText + " while you are away";
}
