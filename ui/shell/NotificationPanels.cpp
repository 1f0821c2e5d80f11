// The panels of the notification kinds, each a message box over a blocker under the "Notifications" root:
// Notifications/<Kind>/Box/<widget>. Each panel's refresh writes the kind's state into its widgets.
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/BuildingsData.h"
#include "economy/Resource.h"
#include "economy/ResourcesData.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/ui/UiBlueprint.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLayoutContext.h"
#include "engine/ui/UiText.h"
#include "progression/ItemData.h"
#include "ui/BasicItemNotification.h"
#include "ui/BonusNotification.h"
#include "ui/Config.h"
#include "ui/LoadingFailureNotification.h"
#include "ui/NewBuildingNotification.h"
#include "ui/Notifications.h"
#include "ui/RatingNotification.h"
#include "ui/ResourceDetailsNotification.h"
#include "ui/SaveFailedNotification.h"
#include "ui/SettingsNotification.h"
#include "ui/TreasureNotification.h"
#include "ui/TutorialNotification.h"
#include "ui/UiIcons.h"
#include "ui/WelcomeNotification.h"
#include "ui/WinningNotification.h"
#include "ui/panel_AudioSettings.h"
#include "ui/shell/InterfaceArt.h"
#include "ui/shell/InterfaceShell.h"
#include "ui/shell/NotificationPanel.h"
#include "ui/shell/ShellArt.h"
#include "ui/shell/ShellLook.h"

namespace InterfaceShell {

namespace {
using engine::UiBlueprint;
using engine::UiButton;
using engine::UiImage;
using engine::UiText;

// The sound controls show the stored settings whenever the settings message opens.
class RefreshOnShow : public engine::Component {
public:
    // Assigned after AddComponent has returned, so an OnEnable that runs before that finds null
    // and does nothing.
    panel_AudioSettings* panel = nullptr;
    void OnEnable() override {
        if (panel) panel->Refresh();
    }
};

// Builds a kind's blocker with its box under the root and attaches the kind's panel component.
NotificationPanel& AddPanel(engine::Scene& scene, engine::SceneObject& root, Notification& kind, UiBlueprint blocker) {
    // The panel is built first so that its "Box" child can be looked up. The component goes on the
    // root rather than on the panel, because the panel is switched off while the message is
    // closed. The caller adds `refresh`, and `everyFrame` or `dims` where needed, to the component
    // returned.
    engine::SceneObject& panel = blocker.Build(scene, &root);
    auto& component = root.AddComponent<NotificationPanel>();
    component.notification = &kind;
    component.panel = &panel;
    // Found by name: a blueprint whose child is not called "Box" leaves `box` null, and SizePanel
    // then skips the scaling without any error.
    if (engine::SceneObject* box = panel.FindChild("Box")) component.box = box->GetComponent<engine::UiElement>();
    return component;
}

// A kind's message: its box over the dimming blocker `name`.
NotificationPanel& AddMessage(engine::Scene& scene, engine::SceneObject& root, Notification& kind, std::string name,
                              UiBlueprint box) {
    // `dims` keeps its default of true here, so the component's OnCreate takes the blocker's image
    // and SizePanel fades it together with the growth of the box.
    return AddPanel(scene, root, kind, ShellLook::Blocker(std::move(name)).Child(std::move(box)));
}

// A picture of an item, resource or building by its art name: the art when there is some, else a rounded
// tile in the colour.
UiBlueprint Picture(const char* name, Vec2 size, Vec2 centre) {
    // Only the starting look: a rounded tile in the paper shade, placed by its offset from the
    // middle of the box. The real art or the fallback colour comes with the first ShowPicture,
    // from the kind's refresh.
    return UiBlueprint::Image(name)
        .Box({0.5f, 0.5f}, size, centre)
        .Texture(ShellArt::Rounded())
        .Slice(ShellArt::RoundedBorders())
        .PreserveAspect()
        .Color(ShellLook::PaperShade);
}

// Accepts null, so a refresh can pass a bound widget pointer without checking it first.
void ShowPicture(UiImage* image, const std::string& artName, engine::Color fallback) {
    if (image) ShellLook::ShowPicture(*image, artName, fallback);
}

// Tile colour for chest levels and item frequencies alike, used as the fallback when there is no
// art. Level 0 and values outside 1 to 3 share the brown default, so no input is invalid.
engine::Color LevelColor(int level) {
    switch (level) {
    case 1: return Config::ButtonBronze();
    case 2: return Config::ButtonSilver();
    case 3: return Config::ButtonGold();
    default: return {176, 132, 88, 255};
    }
}

// Like ShowPicture, does nothing on null. The flag is copied at the time of the call, so a change
// in the notification reaches the button with the next refresh.
void SetInteractable(UiButton* button, bool on) {
    if (button) button->interactable = on;
}

// ------------------------------------------------------------------------------------------------------------
void Treasure(engine::Scene& scene, engine::SceneObject& root) {
    struct W {
        UiText* title = nullptr;
        UiImage* chest = nullptr;
        UiButton* open = nullptr;
        UiButton* later = nullptr;
    };
    // The pattern the other kinds follow: the blueprint binds its widgets to the fields of this
    // struct, and they stay null until AddMessage builds it. The struct is shared because the
    // refresh function keeps using it long after this builder has returned; a plain local would
    // leave the bound pointers dangling.
    auto w = std::make_shared<W>();
    // Captured by reference in the button handlers and in the refresh, so the notification must
    // outlive the panel.
    TreasureNotification& n = Notifications::Treasure();
    UiBlueprint box = ShellLook::TitledBox({880, 860}, "Chest", &w->title)
                          .Child(Picture("Chest", {300, 300}, {0, 110}).Bind(w->chest))
                          .Child(ShellLook::Message("Message", "Open it now, or keep it for later?", {760, 120}, -130));
    // The answers have to be added before the box is moved into AddMessage; after that `box` no
    // longer holds the blueprint.
    ShellLook::AddAnswers(box, {"LaterButton", "Later", ShellLook::Quiet, [&n] { n.LaterButtonTouch(); }, &w->later},
                          {"OpenButton", "Open", ShellLook::Accept, [&n] { n.OpenNowButtonTouch(); }, &w->open});
    auto& panel = AddMessage(scene, root, n, "Treasure", std::move(box));
    panel.refresh = [w, &n] {
        // Turns the chest's name into an index from 0 to 3: "Silver Chest" matches at l = 2 and so
        // gets the silver art and the silver fallback. A name that matches none of the four stays
        // at 0 and is drawn as the wooden chest. The comparison is exact, so a renamed chest must
        // be renamed here too.
        int level = 0;
        for (int l = 0; l < 4; ++l)
            if (n.chestName ==
                std::vector<std::string>{"Wooden Chest", "Bronze Chest", "Silver Chest", "Gold Chest"}[l])
                level = l;
        if (w->title) w->title->text = n.chestName;
        // Has to keep the order of the names above, since `level` indexes this list as well.
        const std::string art[] = {Config::ChestWooden(), Config::ChestBronze(), Config::ChestSilver(),
                                   Config::ChestGold()};
        ShowPicture(w->chest, art[level], LevelColor(level));
        SetInteractable(w->open, n.buttonsInteractable);
        SetInteractable(w->later, n.buttonsInteractable);
    };
}

void BasicItem(engine::Scene& scene, engine::SceneObject& root) {
    struct W {
        UiText* title = nullptr;
        UiImage* face = nullptr;
        UiImage* icon = nullptr;
        UiButton* use = nullptr;
        UiButton* later = nullptr;
    };
    auto w = std::make_shared<W>();
    BasicItemNotification& n = Notifications::BasicItem();
    UiBlueprint box = ShellLook::TitledBox({880, 820}, "Item", &w->title)
                          .Child(Picture("Icon", {260, 260}, {0, 100}).Bind(w->icon))
                          .Child(ShellLook::Message("Message", "Use it now, or keep it for later?", {760, 110}, -120));
    ShellLook::AddAnswers(box, {"LaterButton", "Later", ShellLook::Quiet, [&n] { n.LaterButtonTouch(); }, &w->later},
                          {"UseButton", "Use", ShellLook::Accept, [&n] { n.UseButtonTouch(); }, &w->use});
    auto& panel = AddMessage(scene, root, n, "BasicItem", std::move(box));
    panel.refresh = [w, &n] {
        // Without an item the widgets keep what they last showed, buttons included.
        if (!n.item) return;
        if (w->title) w->title->text = n.item->Name();
        ShowPicture(w->icon, n.item->Icon(), LevelColor(n.item->FrequencyInt()));
        const engine::Color colours[] = {Config::ButtonGreen(), Config::ButtonBronze(), Config::ButtonSilver(),
                                         Config::ButtonGold()};
        const int f = n.item->FrequencyInt();
        // The range check protects the four-entry array. A frequency of 2 paints the button
        // silver; one outside 0 to 3 leaves its colour as it was, while the picture above falls
        // back to the default of LevelColor.
        if (w->use && f >= 0 && f <= 3) w->use->color = colours[f];
        SetInteractable(w->use, n.useInteractable);
        SetInteractable(w->later, n.laterInteractable);
    };
}

void Bonus(engine::Scene& scene, engine::SceneObject& root) {
    BonusNotification& n = Notifications::Bonus();
    struct W {
        UiText* title = nullptr;
        engine::UiElement* box = nullptr;
        std::vector<UiButton*> buttons;
        UiButton* cancel = nullptr;
    };
    auto w = std::make_shared<W>();
    // Sized before the loop because Bind below keeps hold of single elements: growing the vector
    // later would move them and leave the bindings pointing at freed memory.
    w->buttons.resize(n.resourceButtons.size(), nullptr);
    UiBlueprint box = ShellLook::TitledBox({940, 600}, "Bonus", &w->title)
                          .Bind(w->box)
                          .Child(ShellLook::Label("Message", "Choose the resource it boosts.", 38)
                                     .Box({0.5f, 1.0f}, {820, 60}, {0, -180}));
    // One button for each choice, discovered or not, so button i and resourceButtons[i] always
    // belong together. The handler captures the index and looks the choice up at the press; the
    // list must therefore keep its size and order once the panel is built. The boxes get only a
    // size here, as the refresh works out their places.
    for (std::size_t i = 0; i < n.resourceButtons.size(); ++i) {
        const std::string resource = n.resourceButtons[i].resourceType;
        // May be null for a resource missing from the table; the button then shows the raw
        // resource type as its label and passes an empty icon name.
        const Resource* data = ResourcesData::GetDataOriginal(resource);
        const std::string icon = data ? data->Sprite : std::string();
        box.Child(UiBlueprint::Button("Resource_" + resource)
                      .Box({0.5f, 1.0f}, {272, 96})
                      .With<UiButton>([](UiButton& b) { ShellLook::StyleButton(b, "button/white"); })
                      .OnClick([&n, i] { n.resourceButtons[i].Touch(); })
                      .Bind(w->buttons[i])
                      .Child(UiBlueprint::Image("Icon")
                                 .Box({0, 0.5f}, {64, 64}, {52, 2})
                                 .PreserveAspect()
                                 .With<UiImage>([icon](UiImage& image) { InterfaceArt::Apply(image, icon); }))
                      .Child(ShellLook::Label("Label", data ? data->DisplayName : resource, 32, true)
                                 .Anchors({0, 0}, {1, 1}, {92, 8}, {-14, -4})
                                 .BestFit(22, 32)
                                 .Align(engine::TextAlign::Left)));
    }
    box.Child(ShellLook::ActionButton("CancelButton", "Cancel", ShellLook::Quiet, 0.5f, 50, [&n] {
                  n.CancelButtonTouch();
              }).Bind(w->cancel));
    auto& panel = AddMessage(scene, root, n, "Bonus", std::move(box));
    panel.refresh = [w, &n] {
        if (w->title && n.item) w->title->text = n.item->Name();
        // Only discovered resources are offered, in the resource table's order, three to a row.
        constexpr int Columns = 3;
        constexpr float RowHeight = 112.0f;
        // The discovered choices are counted before any button is placed, because centring the
        // last row needs to know how many buttons it will hold.
        int total = 0;
        for (const ResourceSelectController& choice : n.resourceButtons) total += choice.discovered ? 1 : 0;
        int shown = 0;
        // Goes from the last button to the first, so the highest discovered index takes the top
        // left place. Testing before decrementing lets the unsigned index reach 0 and stop there
        // without wrapping round inside the body.
        for (std::size_t k = w->buttons.size(); k-- > 0;) {
            const ResourceSelectController& choice = n.resourceButtons[k];
            UiButton* button = w->buttons[k];
            if (!button) continue;
            // A hidden button is skipped before `shown` goes up, so it leaves no gap in the grid.
            button->Object().SetActive(choice.discovered);
            if (!choice.discovered) continue;
            const int col = shown % Columns;
            const int row = shown / Columns;
            // Centres each row on its own. With five choices, row 0 holds three at x = -290, 0 and
            // 290 and y = -282; row 1 holds min(3, 5 - 3) = 2 at x = -145 and 145 and y = -394.
            // The step of 290 leaves 18 units between buttons 272 wide.
            const int inRow = std::min(Columns, total - row * Columns);
            ++shown;
            button->SetBox({0.5f, 1.0f}, {272, 96},
                           {(static_cast<float>(col) - (inRow - 1) * 0.5f) * 290.0f, -282.0f - row * RowHeight});
            // Both conditions count: the block on the whole message overrides a choice that is
            // open by itself. Cancel below obeys the same block.
            button->interactable = choice.interactable && !n.blockAllButtonTouches;
            // A resource already boosted wears gold.
            button->color = choice.BoostShown() ? Config::ButtonGold() : engine::Color::White();
        }
        // Rounds up to whole rows: four choices give (4 + 2) / 3 = 2 rows and a height of 420 +
        // 224 = 644. With none discovered the minimum of one row keeps the box at 532.
        const int rows = std::max(1, (shown + Columns - 1) / Columns);
        if (w->box) w->box->SetSizeDelta({940, 420.0f + rows * RowHeight});
        SetInteractable(w->cancel, !n.blockAllButtonTouches);
    };
}

void NewBuilding(engine::Scene& scene, engine::SceneObject& root) {
    struct W {
        UiText* name = nullptr;
        UiImage* icon = nullptr;
        UiText* description = nullptr;
    };
    auto w = std::make_shared<W>();
    NewBuildingNotification& n = Notifications::NewBuilding();
    auto& panel =
        AddMessage(scene, root, n, "NewBuilding",
                   ShellLook::TitledBox({880, 900}, "New building!")
                       .Child(UiBlueprint::Text("Name", "")
                                  .Box({0.5f, 1.0f}, {760, 70}, {0, -170})
                                  .FontSize(48)
                                  .Bold()
                                  .TextColor(Config::TextGreen())
                                  .Bind(w->name))
                       .Child(Picture("Icon", {260, 260}, {0, 70}).Bind(w->icon))
                       .Child(ShellLook::Message("Description", "", {760, 160}, -170, 38).Bind(w->description))
                       .Child(ShellLook::ActionButton("AcceptButton", "Great!", ShellLook::Accept, 0.5f, 50,
                                                      [&n] { n.AcceptButtonTouch(); })));
    // The map's own drawing is tried first. Only when ShowMapArt returns false does the icon go
    // through ShowPicture, with a green tile as the last resort. The aspect flag is set again
    // after the map art is in place, so that the building is not stretched to the square.
    panel.refresh = [w, &n] {
        if (w->name) w->name->text = n.buildingName;
        if (w->description) w->description->text = n.buildingDescription;
        // The building as the map draws it.
        if (w->icon && !UiIcons::ShowMapArt(*w->icon, n.buildingIcon))
            ShowPicture(w->icon, n.buildingIcon, Config::ButtonGreen());
        else if (w->icon)
            w->icon->preserveAspect = true;
    };
}

void Welcome(engine::Scene& scene, engine::SceneObject& root) {
    // The widgets are a fixed pool of eight rows, reused at each showing. Visible entries beyond
    // the eighth are dropped by the refresh, so raising the number of rows shown means raising
    // this.
    constexpr int Rows = 8;
    struct W {
        UiText* time = nullptr;
        // Both vectors have their full size from the start, as Bind refers to their elements and
        // they must not move afterwards.
        std::vector<UiText*> names = std::vector<UiText*>(Rows, nullptr);
        std::vector<UiText*> amounts = std::vector<UiText*>(Rows, nullptr);
        UiText* none = nullptr;
        engine::UiElement* box = nullptr;
    };
    auto w = std::make_shared<W>();
    WelcomeNotification& n = Notifications::Welcome();
    // Room for all eight rows, 520 + 560 = 1080, until the first refresh fits the box to the rows
    // really shown.
    const float height = 520.0f + Rows * 70.0f;
    UiBlueprint box = ShellLook::TitledBox({900, height}, "Welcome back!")
                          .Bind(w->box)
                          .Child(UiBlueprint::Text("Time", "")
                                     .Box({0.5f, 1.0f}, {760, 60}, {0, -168})
                                     .FontSize(40)
                                     .Bold()
                                     .TextColor(ShellLook::SoftInk)
                                     .Bind(w->time))
                          .Child(ShellLook::Rule("Rule", 212, 900))
                          .Child(UiBlueprint::Text("Nothing", "Nothing changed while you were away.")
                                     .Box({0.5f, 1.0f}, {760, 70}, {0, -262})
                                     .FontSize(38)
                                     .TextColor(ShellLook::SoftInk)
                                     .Bind(w->none));
    // Rows step down by 70 from y = -262 to -752. The name is 460 wide around x = -150 and the
    // amount 300 wide around 230, so the two columns meet at x = 80 without overlapping. The
    // "Nothing" line sits at the height of row 0, which is empty whenever that line is visible.
    for (int i = 0; i < Rows; ++i) {
        const float y = -262.0f - i * 70.0f;
        box.Child(ShellLook::Label("Row" + std::to_string(i), "", 38)
                      .Box({0.5f, 1.0f}, {460, 60}, {-150, y})
                      .Align(engine::TextAlign::Left)
                      .Bind(w->names[static_cast<std::size_t>(i)]));
        box.Child(UiBlueprint::Text("Amount" + std::to_string(i), "")
                      .Box({0.5f, 1.0f}, {300, 60}, {230, y})
                      .FontSize(38)
                      .Bold()
                      .Align(engine::TextAlign::Right)
                      .Bind(w->amounts[static_cast<std::size_t>(i)]));
    }
    // The press only raises the event: what is collected, and the closing of the message, is up to
    // whoever listens to it.
    box.Child(ShellLook::ActionButton("AcceptButton", "Collect", ShellLook::Accept, 0.5f, 50,
                                      [&n] { n.acceptButton.Raise(); }));
    auto& panel = AddMessage(scene, root, n, "Welcome", std::move(box));
    panel.refresh = [w, &n] {
        if (w->time) w->time->text = n.timeElapsedText;
        // Counts the rows filled so far and doubles as the index of the next free one, so entries
        // that are not visible leave no blank line between the others.
        int shown = 0;
        for (const panel_IncreaseDisplay& row : n.increasePanelDisplays) {
            if (!row.visible || shown >= Rows) continue;
            const auto i = static_cast<std::size_t>(shown++);
            if (w->names[i]) w->names[i]->text = row.nameText;
            if (w->amounts[i]) {
                w->amounts[i]->text = row.increaseText;
                // The row's direction in the paper's inks: green up, red down, soft for no change.
                using D = panel_IncreaseDisplay::Direction;
                // Only NoGrowth and the three decreases are named in the choice below; any other
                // direction, including one added to the enum later, comes out green.
                const D d = row.differenceDirection;
                w->amounts[i]->color = d == D::NoGrowth ? ShellLook::SoftInk
                                       : (d == D::SmallDecrease || d == D::MediumDecrease || d == D::LargeDecrease)
                                           ? Config::TextRed()
                                           : Config::TextGreen();
            }
        }
        // Rows left over from an earlier, longer list are emptied, otherwise their old names and
        // amounts would still show below the new ones.
        for (int i = shown; i < Rows; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (w->names[k]) w->names[k]->text.clear();
            if (w->amounts[k]) w->amounts[k]->text.clear();
        }
        // The line for no changes and the first row share one place, so exactly one of them has
        // text. For the height, three rows give 520 + 210 = 730, while zero rows count as one and
        // give 590.
        if (w->none) w->none->Object().SetActive(shown == 0);
        // The box holds the rows shown (one line's room when none).
        if (w->box) w->box->SetSizeDelta({900, 520.0f + static_cast<float>(std::max(shown, 1)) * 70.0f});
    };
}

void LoadingFailure(engine::Scene& scene, engine::SceneObject& root) {
    struct W {
        UiText* message = nullptr;
    };
    auto w = std::make_shared<W>();
    LoadingFailureNotification& n = Notifications::LoadingFailure();
    UiBlueprint box = ShellLook::TitledBox({900, 760}, "Your island could not be loaded")
                          .Child(ShellLook::Message("Message", "", {780, 360}, 40, 38).Bind(w->message));
    // Both answers just raise their events, leaving the new game or the further attempt to the
    // listeners; nothing here closes the message.
    ShellLook::AddAnswers(box, {"NewGameButton", "New game", ShellLook::Danger, [&n] { n.newGameButton.Raise(); }},
                          {"TryAgainButton", "Try again", ShellLook::Accept, [&n] { n.tryAgainButton.Raise(); }});
    auto& panel = AddMessage(scene, root, n, "LoadingFailure", std::move(box));
    // The reason for the failure is read at each refresh, not when the panel is built, so it can
    // differ from one failed attempt to the next.
    panel.refresh = [w, &n] {
        if (w->message) w->message->text = n.errorMessage;
    };
}

void Winning(engine::Scene& scene, engine::SceneObject& root) {
    WinningNotification& n = Notifications::Winning();
    UiBlueprint box = ShellLook::TitledBox({900, 820}, "You made it!")
                          .Child(UiBlueprint::Text("Rocket", "\u2605")
                                     .Box({0.5f, 0.5f}, {300, 220}, {0, 110})
                                     .FontSize(200)
                                     .TextColor(Config::ButtonGold()))
                          .Child(ShellLook::Message("Message",
                                                    "Your rocket has left the island. Start a new island, or keep "
                                                    "playing this one?",
                                                    {780, 170}, -120, 40));
    ShellLook::AddAnswers(box, {"NewGameButton", "New island", ShellLook::Plain, [&n] { n.NewGameButtonTouch(); }},
                          {"ContinueButton", "Keep playing", ShellLook::Accept, [&n] { n.ContinueButtonTouch(); }});
    // The returned component is ignored and gets no `refresh`: all the text is fixed, and
    // NotificationPanel::Refresh skips an empty function.
    AddMessage(scene, root, n, "Winning", std::move(box));
}

void SaveFailed(engine::Scene& scene, engine::SceneObject& root) {
    SaveFailedNotification& n = Notifications::SaveFailed();
    // Title and message are constants of the notification class, so this panel needs no refresh
    // either.
    AddMessage(scene, root, n, "SaveFailed",
               ShellLook::TitledBox({900, 620}, SaveFailedNotification::Title)
                   .Child(ShellLook::Message("Message", SaveFailedNotification::Message, {780, 240}, 40, 40))
                   .Child(ShellLook::ActionButton("OkButton", "OK", ShellLook::Accept, 0.5f, 56,
                                                  [&n] { n.OkButtonTouch(); })));
}

void Settings(engine::Scene& scene, engine::SceneObject& root) {
    SettingsNotification& n = Notifications::Settings();
    // The slot for the sound controls is 460 high around y = -405, so it reaches from -175 to -635
    // and stays between the rules at 150 and 650. Moving a rule or resizing the slot means
    // checking these numbers together.
    AddMessage(scene, root, n, "Settings",
               ShellLook::TitledBox({900, 1120}, "Settings")
                   .Child(ShellLook::Rule("TopRule", 150, 900))
                   // The sound controls are built into this slot below.
                   .Child(UiBlueprint::Group("Sound").Box({0.5f, 1.0f}, {800, 460}, {0, -405}))
                   .Child(ShellLook::Rule("BottomRule", 650, 900))
                   .Child(ShellLook::ActionButton("RateButton", "Rate Skerry", ShellLook::Plain, 0.5f, 390,
                                                  [] {
                                                      // The call is made for its effect, and the pointer
                                                      // it returns is not needed. The settings are not
                                                      // closed here; ShowPanel brings a newly opened
                                                      // message in front of them.
                                                      if (RatingNotification* r =
                                                              Notifications::DisplayNotificationRating())
                                                          (void)r;
                                                  },
                                                  {560, 124}))
                   .Child(ShellLook::ActionButton("RestartButton", "New island", ShellLook::Danger, 0.5f, 230,
                                                  [&n] { n.OnRestartButtonTouch(); }, {560, 124}))
                   .Child(ShellLook::ActionButton("CloseButton", "Close", ShellLook::Quiet, 0.5f, 56,
                                                  [&n] { n.OnExitButtonTouch(); }, {560, 124})));

    // Possible only now that AddMessage has built the objects. The path depends on the names given
    // above: if one of them changes, the lookup finds nothing and the settings open without sound
    // controls.
    if (engine::SceneObject* box = root.FindChild("Settings/Box/Sound")) {
        panel_AudioSettings& sound = panel_AudioSettings::Build(scene, box);
        // The controls are laid out for a taller box: a little smaller, they sit between the two rules.
        if (auto* group = sound.Object().GetComponent<engine::UiElement>()) group->localScale = {0.84f, 0.84f};
        // Placed on the slot inside the panel, so it is enabled whenever the settings panel
        // becomes active. The panel has no `refresh` of its own, which makes this the step that
        // brings the controls up to date.
        box->AddComponent<RefreshOnShow>().panel = &sound;
    }

    // The question asked before a restart is a notification of its own, held by the settings
    // notification, and gets its own panel beside the settings panel. Its title, message and
    // labels are read once, here; without a refresh, later changes to them would not reach the
    // screen.
    BasicNotification& confirm = n.restartNotification;
    UiBlueprint box = ShellLook::TitledBox({860, 600}, confirm.title)
                          .Child(ShellLook::Message("Message", confirm.message, {740, 150}, 30, 40));
    ShellLook::AddAnswers(
        box, {"CancelButton", confirm.cancelLabel, ShellLook::Quiet, [&confirm] { confirm.CancelButtonTouch(); }},
        {"AcceptButton", confirm.acceptLabel, ShellLook::Danger, [&confirm] { confirm.AcceptButtonTouch(); }});
    AddMessage(scene, root, confirm, "RestartConfirm", std::move(box));
}

void Rating(engine::Scene& scene, engine::SceneObject& root) {
    struct W {
        // Sized up front for the same reason as the rows of the welcome message: each star binds
        // to its own element.
        std::vector<UiText*> stars = std::vector<UiText*>(RatingNotification::StarCount, nullptr);
        UiButton* rate = nullptr;
        UiText* rateLabel = nullptr;
        UiButton* later = nullptr;
    };
    auto w = std::make_shared<W>();
    RatingNotification& n = Notifications::Rating();
    UiBlueprint box =
        ShellLook::TitledBox({900, 760}, "Enjoying Skerry?")
            .Child(ShellLook::Message("Message", "Tell us how you like your island.", {780, 80}, 170, 40));
    // Subtracting 2 centres a row of five: the stars stand at x = -312, -156, 0, 156 and 312.
    // Another StarCount would need another offset to stay centred.
    for (int i = 0; i < RatingNotification::StarCount; ++i) {
        // Counts from 1, since it is the rating a press reports: the leftmost star sends 1. It is
        // captured by value, so each button keeps its own number.
        const int stars = i + 1;
        // The button's own image is fully transparent and only provides the area to press; what is
        // seen is the star glyph in its child text, which the refresh colours.
        box.Child(UiBlueprint::Button("Star" + std::to_string(stars))
                      .Box({0.5f, 0.5f}, {150, 150}, {(i - 2) * 156.0f, 30})
                      .Color({0, 0, 0, 0})
                      .OnClick([&n, stars] { n.OnStarButtonTouch(stars); })
                      .Child(UiBlueprint::Text("Star", "\u2605")
                                 .Fill()
                                 .FontSize(130)
                                 .Bind(w->stars[static_cast<std::size_t>(i)])));
    }
    box.Child(ShellLook::ActionButton("LaterButton", "Later", ShellLook::Quiet, 0.25f, 56,
                                      [&n] { n.OnLaterButtonTouch(); }, {330, 124})
                  .Bind(w->later));
    box.Child(ShellLook::ActionButton("RateButton", "Rate", ShellLook::Accept, 0.68f, 56,
                                      [&n] { n.OnRateButtonTouch(); }, {460, 124})
                  .Bind(w->rate)
                  .BestFit(28, 42));
    auto& panel = AddMessage(scene, root, n, "Rating", std::move(box));
    panel.refresh = [w, &n] {
        // Gold or silver is read for each star from goldStars, which must hold at least StarCount
        // entries as the index is not checked.
        for (std::size_t i = 0; i < w->stars.size(); ++i)
            if (w->stars[i]) w->stars[i]->color = n.goldStars[i] ? Config::ButtonGold() : Config::ButtonSilver();
        SetInteractable(w->rate, n.rateInteractable);
        SetInteractable(w->later, n.laterInteractable);
        // The label is looked up among the button's children at each refresh, because its text
        // changes with the state of the notification.
        if (w->rate)
            if (auto* label = w->rate->Object().GetComponentInChildren<UiText>()) label->text = n.rateText;
    };
}

void ResourceDetails(engine::Scene& scene, engine::SceneObject& root) {
    struct W {
        UiText* title = nullptr;
        UiImage* icon = nullptr;
    };
    auto w = std::make_shared<W>();
    ResourceDetailsNotification& n = Notifications::ResourceDetails();
    // The icon's centre lies 100 below the top edge (700 - 600) and it is 120 high, so it ends
    // exactly at the rule at 160. The "Details" group stretches with the box: insets of 40 at the
    // sides, 210 below and 190 above leave 880 by 1000 units of the 960 by 1400 box.
    auto& panel = AddMessage(scene, root, n, "ResourceDetails",
                             ShellLook::TitledBox({960, 1400}, "Resource", &w->title)
                                 .Child(Picture("Icon", {120, 120}, {-340, 600}).Bind(w->icon))
                                 .Child(ShellLook::Rule("Rule", 160, 960))
                                 // The resource views fill this.
                                 .Child(UiBlueprint::Group("Details").Anchors({0, 0}, {1, 1}, {40, 210}, {-40, -190}))
                                 .Child(ShellLook::ActionButton("CloseButton", "Close", ShellLook::Quiet, 0.5f, 50,
                                                                [&n] { n.CloseButtonTouch(); })));
    // Writes only the heading; the contents of "Details" are not touched here.
    panel.refresh = [w, &n] {
        if (w->title) w->title->text = n.resourceName;
        ShowPicture(w->icon, n.resourceIcon, ShellLook::PaperShade);
    };
}

// The tutorial's message text: inset from the box's sides, and the room above (title) and below (button).
constexpr float TutorialTextInset = 60.0f;
// The sum of the message's bottom inset of 200 and top inset of 150 in Tutorial below. The three
// numbers must change together, or the box will be too tall or too short for its text.
constexpr float TutorialTextMargins = 350.0f;

void Tutorial(engine::Scene& scene, engine::SceneObject& root) {
    struct W {
        UiText* title = nullptr;
        UiText* message = nullptr;
        engine::UiElement* box = nullptr;
    };
    auto w = std::make_shared<W>();
    TutorialNotification& n = Notifications::Tutorial();
    // The tutorial's box does not dim the island it talks about.
    auto& panel = AddPanel(
        scene, root, n,
        UiBlueprint::Image("Tutorial")
            .Fill()
            .Color({0, 0, 0, 0})
            .Raycast()
            .Active(false)
            .Child(ShellLook::TitledBox({900, 560}, "", &w->title)
                       .Bind(w->box)
                       .Child(ShellLook::Label("Message", "", 40)
                                  .Anchors({0, 0}, {1, 1}, {TutorialTextInset, 200}, {-TutorialTextInset, -150})
                                  .Align(engine::TextAlign::Center, engine::TextVerticalAlign::Top)
                                  .Bind(w->message))
                       .Child(ShellLook::ActionButton("ContinueButton", "Continue", ShellLook::Accept, 0.5f, 50,
                                                      [&n] { n.ContinueButtonTouch(); }))));
    // Makes OnCreate leave `blocker` null, so SizePanel never raises the alpha and the image stays
    // transparent. It still takes the presses, as Raycast is set on it.
    panel.dims = false;
    // The position comes from the notification too, so each step of the tutorial can move the box
    // off the thing it describes.
    panel.refresh = [w, &n] {
        if (w->title) w->title->text = n.titleText;
        if (w->message) w->message->text = n.messageText;
        if (w->box) w->box->SetAnchoredPosition(n.offset);
    };
    // LateUpdate runs this before Refresh, so the text measured is the one written by the refresh
    // before. TickRefresh comes first in the condition and is therefore called on each such frame,
    // even if a widget is missing; the costly measuring happens only when it returns true.
    panel.everyFrame = [w, &n] {
        if (!n.TickRefresh() || !w->box || !w->message) return;
        // The box takes the message's height (at least room for two lines). The text is measured at the
        // box's full width here: the last layout may be of the previous text, or of the box still growing
        // (scaled down, so wrapped to a word a line).
        engine::UiLayoutContext layout(engine::Application::GetRenderer());
        // Uses the box's set size, which its scale does not affect: 900 - 2 * 60 = 780 units for a
        // line.
        const float width = w->box->SizeDelta().x - 2.0f * TutorialTextInset;
        const float textHeight = w->message->PreferredHeight(layout, width);
        // At font size 40 this is 2 * 40 * 1.2 = 96, so the box is never lower than 96 + 350 =
        // 446. A text 300 high gives 650. The width is passed on unchanged, which keeps the next
        // measurement at the same line length.
        const float twoLines = 2.0f * w->message->fontSize * 1.2f;
        w->box->SetSizeDelta({w->box->SizeDelta().x, std::max(textHeight, twoLines) + TutorialTextMargins});
    };
}
} // namespace

// Each builder adds a blocker and a component to the root, so a second call on the same root would
// double every panel. The order of the calls is the order in which the panels are added under it;
// when a message opens, ShowPanel moves it to the front.
void BuildNotificationPanels(engine::Scene& scene, engine::SceneObject& root) {
    Welcome(scene, root);
    LoadingFailure(scene, root);
    NewBuilding(scene, root);
    Treasure(scene, root);
    BasicItem(scene, root);
    Bonus(scene, root);
    Winning(scene, root);
    ResourceDetails(scene, root);
    Rating(scene, root);
    Settings(scene, root);
    Tutorial(scene, root);
    // Over any other message: a save can fail while one is open.
    SaveFailed(scene, root);
}

} // namespace InterfaceShell
