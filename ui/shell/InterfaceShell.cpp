/*
 * Builds the interface's object tree in code and connects it. Build lays down the safe-area
 * spacers, the tab bar, the notification layer and the chest opening, in that order. A tab button
 * carries the feeder that counts for it, and the badge sits among its descendants, where the
 * feeder looks for it. Once the tabs exist, wire finds them by name and gives panel_MainTabs and
 * the badges their pointers. Register hands Build to the game scene.
 */
#include "ui/shell/InterfaceShell.h"

#include <string>

#include "core/Scenes.h"
#include "engine/Scene.h"
#include "engine/ui/UiBlueprint.h"
#include "engine/ui/UiSystem.h"
#include "ui/ConfigController.h"
#include "ui/SettingsNotification.h"
#include "ui/shell/AlertFeeders.h"
#include "ui/shell/FitSafeZone.h"
#include "ui/shell/InterfaceArt.h"
#include "ui/shell/ShellArt.h"
#include "ui/shell/ShellLook.h"
#include "ui/shell/SpacerSafeZone.h"
#include "ui/shell/panel_Alerts.h"
#include "ui/shell/panel_MainTabs.h"

namespace InterfaceShell {

namespace {
using engine::UiBlueprint;

// The data of one tab. The name becomes the button object's name and is also what wire searches
// for; menuTag goes to ToggleMenu on a click.
struct TabSpec {
    const char* name;
    const char* glyph;
    const char* label;
    const char* menuTag;
};

// A tab button with its glyph, label and badge; the feeder of type F counts for the badge.
template <class F>
UiBlueprint TabButton(const TabSpec& tab, float anchorX) {
    // Copied into a string that the click handler captures by value, so the handler doesn't depend
    // on the spec it came from.
    const std::string menuTag = tab.menuTag;
    return UiBlueprint::Button(tab.name)
        .Box({anchorX, 0.0f}, {196, 172}, {0, TabBarHeight * 0.5f})
        .With<engine::UiButton>([](engine::UiButton& b) { ShellLook::StyleButton(b, ShellLook::Plain); })
        .OnClick([menuTag] { panel_MainTabs::ToggleMenu(menuTag); })
        .template Add<F>()
        .Child(UiBlueprint::Text("Icon", tab.glyph)
                   .Box({0.5f, 1.0f}, {180, 96}, {0, -62})
                   .FontSize(70)
                   .TextColor(ShellLook::TabText))
        .Child(UiBlueprint::Text("Label", tab.label)
                   .Box({0.5f, 0.0f}, {176, 50}, {0, 34})
                   .FontSize(28)
                   .Bold()
                   .TextColor(ShellLook::TabText)
                   .BestFit(20, 28))
        .Child(UiBlueprint::Group("Alerts")
                   .Box({1.0f, 1.0f}, {78, 78}, {-38, -18})
                   .Add<panel_Alerts>()
                   .Child(UiBlueprint::Image("Badge")
                              .Fill()
                              .Texture(ShellArt::Circle())
                              .Color(ShellLook::BadgeRed)
                              .With<engine::UiImage>([](engine::UiImage& badge) {
                                  // The red circle set above is the fallback: Apply returns false
                                  // and leaves it alone when the art has no "badge". With the
                                  // picture in place, white replaces the red so that it doesn't
                                  // tint the art.
                                  if (InterfaceArt::Apply(badge, "badge")) badge.color = engine::Color::White();
                              })
                              .Child(UiBlueprint::Text("Count", "")
                                         .Fill()
                                         .FontSize(40)
                                         .Bold()
                                         .TextColor({255, 255, 255, 255})
                                         .Wrap(false))));
}

} // namespace

void Build(engine::Scene& scene) {
    // An existing ConfigController is kept, so the object gets no second one here; without a
    // tagged object the step is skipped.
    if (engine::SceneObject* controller = scene.FindWithTag("GameController"))
        if (!controller->GetComponent<ConfigController>()) controller->AddComponent<ConfigController>();

    // Sorted ten below the tab bar, so that the bar draws over the spacers.
    UiBlueprint::Group("Spacers")
        .Fill()
        .Sorting(TabsOrder - 10)
        .Child(UiBlueprint::Image("Top").Color({10, 34, 46, 150}).Add<SpacerSafeZone>([](SpacerSafeZone& s) {
            s.SpacerPosition = SpacerSafeZone::SpacerPos::Top;
        }))
        .Child(UiBlueprint::Image("Bottom").Color(ShellLook::Bar).Add<SpacerSafeZone>([](SpacerSafeZone& s) {
            s.SpacerPosition = SpacerSafeZone::SpacerPos::Bottom;
        }))
        .Build(scene);

    static const TabSpec Objectives{"ObjectivesButton", "\u2605", "Objectives", "ObjectivesMenu"};
    static const TabSpec Explore{"ExploreButton", "\u2638", "Explore", "ExplorationMenu"};
    static const TabSpec Research{"ResearchButton", "\u2697", "Research", "ResearchMenu"};
    static const TabSpec Inventory{"InventoryButton", "\u26C3", "Items", "InventoryMenu"};
    // ShopAlerts::Count compares the menu state with the same "ShopMenu" text, so a rename has to
    // cover both.
    static const TabSpec Shop{"ShopButton", "\u2696", "Shop", "ShopMenu"};
    // The five tabs are centred in equal fifths of the width: counted from zero, tab n sits at 0.1
    // + 0.2n, so Research at 2 gets 0.5.
    engine::SceneObject& tabs =
        UiBlueprint::Group("MainTabs")
            .Tag("MainTabs")
            .Sorting(TabsOrder)
            .Add<FitSafeZone>()
            .Add<panel_MainTabs>()
            .Child(
                UiBlueprint::Image("Bar")
                    .Anchors({0, 0}, {1, 0}, {0, 0}, {0, TabBarHeight})
                    .Color(ShellLook::Bar)
                    .Raycast()
                    .Child(
                        UiBlueprint::Image("Edge").Anchors({0, 1}, {1, 1}, {0, -4}, {0, 0}).Color(ShellLook::BarEdge)))
            .Child(TabButton<ObjectivesAlerts>(Objectives, 0.1f))
            .Child(TabButton<ExplorePointsAlerts>(Explore, 0.3f))
            .Child(TabButton<ResearchAlerts>(Research, 0.5f))
            .Child(TabButton<InventoryAlerts>(Inventory, 0.7f))
            .Child(TabButton<ShopAlerts>(Shop, 0.9f))
            .Child(UiBlueprint::Button("SettingsButton")
                       .Box({1.0f, 1.0f}, {120, 120}, {-84, -250})
                       .With<engine::UiButton>([](engine::UiButton& b) { ShellLook::StyleButton(b, ShellLook::Plain); })
                       .OnClick([] { SettingsNotification::OpenFromButton(); })
                       .Child(UiBlueprint::Text("Icon", "\u2699").Fill().FontSize(78).TextColor(ShellLook::TabText)))
            .Build(scene);

    auto* mainTabs = tabs.GetComponent<panel_MainTabs>();
    // Fills the button and badge pointers passed by reference; a name without a matching child
    // leaves both as they were.
    auto wire = [&](const char* name, engine::UiButton*& button, panel_Alerts*& alerts) {
        for (engine::SceneObject* child : tabs.Children()) {
            if (child->name != name) continue;
            button = child->GetComponent<engine::UiButton>();
            alerts = child->GetComponentInChildren<panel_Alerts>();
            if (!alerts) return;
            // Follows the nesting made in TabButton, Alerts then Badge then Count: the badge
            // object gives the image and its child the number text. A change to that nesting has
            // to be made here too.
            for (engine::SceneObject* part : child->Children())
                if (part->name == "Alerts")
                    for (engine::SceneObject* badge : part->Children()) {
                        alerts->alertPanel = badge->GetComponent<engine::UiImage>();
                        alerts->countText = badge->GetComponentInChildren<engine::UiText>();
                    }
        }
    };
    wire(Objectives.name, mainTabs->objectivesButton, mainTabs->objectivesAlerts);
    wire(Explore.name, mainTabs->exploreButton, mainTabs->exploreAlerts);
    wire(Research.name, mainTabs->researchesButton, mainTabs->researchesAlerts);
    wire(Inventory.name, mainTabs->inventoryButton, mainTabs->inventoryAlerts);
    wire(Shop.name, mainTabs->shopButton, mainTabs->shopAlerts);

    // This layer has to exist before BuildNotificationPanels, which receives it; the chest opening
    // makes a root of its own.
    engine::SceneObject& notifications =
        UiBlueprint::Group("Notifications").Tag("Notifications").Fill().Sorting(NotificationsOrder).Build(scene);
    BuildNotificationPanels(scene, notifications);
    BuildChestOpening(scene);
}

void Register() {
    // Build keeps nothing between calls but constant tab data, so each scene it is given gets its
    // own set of objects.
    Scenes::AddToGameScene([](engine::Scene& scene) { Build(scene); });
}

} // namespace InterfaceShell
