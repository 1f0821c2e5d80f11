/*
 * Builds the face of a tile with a building and copies its state into the widgets. Blueprint
 * composes a preview of tile and building, the efficiency figure and three tab pages, and hands
 * them to the shared frame; the small helpers make the repeated pieces and bind them to members.
 * Button presses go to the face's controllers and tabs, and their results come back through Sync,
 * which reads the face each frame. While the face is inactive only the frame moves, so a panel
 * sliding out keeps its last contents.
 */
#include "ui/context/OccupiedTileView.h"

#include <algorithm>

#include "progression/Research.h"
#include "progression/ResearchesData.h"
#include "ui/Config.h"
#include "ui/ImageBlinker.h"
#include "ui/TextToneColor.h"
#include "ui/UiIcons.h"
#include "ui/context/ContextMenuStyle.h"
#include "ui/context/PanelOccupiedTile.h"
#include "ui/shell/ShellArt.h"

using engine::UiBlueprint;
namespace Style = ContextMenuStyle;

namespace {
// Besides the square preview, this sets the width of the efficiency block, the left edge of the
// tabbed area and, through ArtScale, the size of the art.
constexpr float PreviewSize = 330.0f;
constexpr float ColumnGap = 24.0f;
constexpr float TabHeight = 96.0f;
// GridSpec lays cells two to a row and reserves three rows, so a larger number would run past the
// grid's area.
constexpr int GridCells = 6;
// The icons are placed at 170, 266, 362 and 458 units along the row. Further components of a
// building get no icon.
constexpr int ComponentSlots = 4;
// Map art is 256 pixels wide; a building's picture is 384 tall and stands on its tile's bottom corner.
constexpr float ArtScale = (PreviewSize - 40.0f) / 384.0f;

// Returns the spec by value so that a caller can still add to it, as the cost label does with
// Bind.
UiBlueprint Label(const std::string& name, const std::string& text, Vec2 min, Vec2 max, Vec2 offsetMin, Vec2 offsetMax,
                  float size) {
    return UiBlueprint::Text(name, text)
        .Anchors(min, max, offsetMin, offsetMax)
        .FontSize(size)
        .TextColor(Style::MutedColor)
        .Align(engine::TextAlign::Left)
        .Wrap(false);
}

// The upgrade and remove buttons share this size and place at the page's lower right, and the
// texts beside them stop 340 units short of the right edge to leave room. bind is a reference to
// the member pointer, which Sync later uses to reach the built button.
UiBlueprint ActionButton(const std::string& name, const std::string& label, const std::string& look,
                         std::function<void()> onClick, engine::UiButton*& bind) {
    return UiBlueprint::Button(name, label)
        .Box({1, 0}, {300, 112}, {-158, 64})
        .With<engine::UiImage>(UiIcons::ButtonLook(look))
        .FontSize(46)
        .Bold()
        .OnClick(std::move(onClick))
        .Bind(bind);
}
} // namespace

// Every measure follows fontSize: at 40 the icon is 50 units square, the text starts at 60 and may
// shrink to 28 to fit. The group gets no anchors here; the caller must add them to the returned
// spec.
UiBlueprint OccupiedTileView::IconTextSpec(const std::string& name, IconText& bind, float fontSize) {
    return UiBlueprint::Group(name)
        .Bind(bind.group)
        .Children({
            UiBlueprint::Image("Icon")
                .Box({0, 0.5f}, {fontSize * 1.25f, fontSize * 1.25f}, {fontSize * 0.7f, 0})
                .PreserveAspect()
                .Bind(bind.icon),
            UiBlueprint::Text("Amount", "")
                .Anchors({0, 0}, {1, 1}, {fontSize * 1.5f, 0}, {0, 0})
                .FontSize(fontSize)
                .Bold()
                .TextColor(Style::TextColor)
                .Align(engine::TextAlign::Left)
                .Wrap(false)
                .BestFit(fontSize * 0.7f, fontSize)
                .Bind(bind.text),
        });
}

// top is the distance from the parent's upper edge. With 184 the grid covers 184 to 352 units
// below it, which is three rows of 56.
UiBlueprint OccupiedTileView::GridSpec(const std::string& name, std::vector<IconText>& cells, float top) {
    // The size must be settled before the loop binds references into the vector. Sync also takes
    // its number of cells from it.
    cells.resize(GridCells);
    UiBlueprint grid = UiBlueprint::Group(name).Anchors({0, 1}, {1, 1}, {0, -top - 3 * 56}, {-20, -top});
    for (int i = 0; i < GridCells; ++i) {
        const float column = static_cast<float>(i % 2);
        const float row = static_cast<float>(i / 2);
        // Cell 5 has column 1 and row 2, so it takes the right half from 112 to 168 units below
        // the grid's top.
        grid.Child(IconTextSpec("Cell" + std::to_string(i), cells[static_cast<std::size_t>(i)], 38)
                       .Anchors({column * 0.5f, 1}, {column * 0.5f + 0.5f, 1}, {0, -56 * (row + 1)}, {0, -56 * row}));
    }
    return grid;
}

// An empty text hides the whole group, while its icon and text are still written. A caller with
// another rule for visibility must apply it after this call, as Sync does for the upgrade rate.
void OccupiedTileView::ShowRate(IconText& view, const panel_ResourceRateController& rate, engine::Color defaultColor) {
    view.group->Object().SetActive(!rate.text.empty());
    view.icon->texture = UiIcons::Resource(rate.iconSprite);
    view.text->text = rate.text;
    view.text->color = ToneColor(rate.tone, defaultColor);
}

UiBlueprint OccupiedTileView::Blueprint(PanelOccupiedTile& face, std::function<void()> onClose) {
    // ArtScale is 290 / 384, about 0.755, so the art is about 193 units wide; the building stands
    // 290 units tall and the tile about 97.
    const float artWidth = 256.0f * ArtScale;
    // Each picture is placed 20 units plus half its own scaled height above the preview's bottom.
    // Tile and building therefore share a lower edge 20 units up, whatever the scale.
    UiBlueprint preview = UiBlueprint::Image("Preview")
                              .Anchors({0, 1}, {0, 1}, {0, -PreviewSize}, {PreviewSize, 0})
                              .With<engine::UiImage>(UiIcons::Look("panel/indented"))
                              .Color({214, 232, 240, 255})
                              .Clip()
                              .Children({
                                  UiBlueprint::Image("Tile")
                                      .Box({0.5f, 0}, {artWidth, 128.0f * ArtScale}, {0, 20 + 64.0f * ArtScale})
                                      .Bind(tileImage),
                                  UiBlueprint::Image("Building")
                                      .Box({0.5f, 0}, {artWidth, 384.0f * ArtScale}, {0, 20 + 192.0f * ArtScale})
                                      .Bind(buildingImage),
                              });
    // Fills the column under the preview, starting 10 units below it.
    UiBlueprint efficiencyBlock = UiBlueprint::Group("Efficiency")
                                      .Anchors({0, 0}, {0, 1}, {0, 0}, {PreviewSize, -PreviewSize - 10})
                                      .Children({
                                          UiBlueprint::Text("Label", "Efficiency")
                                              .Anchors({0, 0.5f}, {1, 1})
                                              .FontSize(34)
                                              .TextColor(Style::MutedColor),
                                          UiBlueprint::Text("Value", "")
                                              .Anchors({0, 0}, {1, 0.6f})
                                              .FontSize(76)
                                              .Bold()
                                              .TextColor(Style::TitleColor)
                                              .Bind(efficiency),
                                      });

    // The position in these arrays is also the index into tabPages, tabButtons and the tab shapes
    // in Sync, and it is cast to Tab on a press. The order must therefore match that enum's
    // values.
    const char* tabNames[3] = {"UpgradeTab", "DetailsTab", "RefundTab"};
    const char* tabLabels[3] = {"Upgrade", "Details", "Remove"};
    UiBlueprint tabBar = UiBlueprint::Group("Tabs").Anchors({0, 1}, {1, 1}, {0, -TabHeight}, {0, 0});
    for (int i = 0; i < 3; ++i) {
        // Each tab takes a third of the bar, less 4 units on either side.
        const float left = static_cast<float>(i) / 3.0f;
        tabBar.Child(UiBlueprint::Button(tabNames[i], tabLabels[i])
                         .Anchors({left, 0}, {left + 1.0f / 3.0f, 1}, {4, 0}, {-4, 0})
                         .FontSize(40)
                         .Bold()
                         .TextColor(Style::TitleColor)
                         .OnClick([&face, i] {
                             if (!face.AcceptsPresses()) return;
                             // Only the current tab is changed here; the pages and the tabs' looks
                             // follow at the next Sync.
                             face.tabs.SetCurrent(static_cast<p_OccupiedTileTabController::Tab>(i));
                         })
                         .Bind(tabButtons[static_cast<std::size_t>(i)]));
    }

    // NeedResearch and NoUpgrade fill the same rectangle, which overlaps that of the costs. Sync
    // switches each of them separately, from the state and flags of the upgrade controller.
    UiBlueprint upgradePage =
        UiBlueprint::Group("UpgradePage")
            .Fill()
            .Bind(tabPages[0])
            .Children({
                Label("Adds", "Next level adds", {0, 1}, {1, 1}, {0, -60}, {0, 0}, 34),
                IconTextSpec("Rate", upgradeRate, 44).Anchors({0, 1}, {1, 1}, {0, -124}, {0, -64}),
                Label("CostLabel", "Costs", {0, 1}, {1, 1}, {0, -180}, {0, -130}, 34).Bind(costLabel),
                GridSpec("Costs", upgradeCosts, 184),
                UiBlueprint::Text("NeedResearch", "Research Upgrades to improve buildings.")
                    .Anchors({0, 0}, {1, 1}, {0, 180}, {-20, -140})
                    .FontSize(38)
                    .TextColor(Style::MutedColor)
                    .Bind(needMoreResearch),
                UiBlueprint::Text("NoUpgrade", "This building cannot be upgraded.")
                    .Anchors({0, 0}, {1, 1}, {0, 180}, {-20, -140})
                    .FontSize(38)
                    .TextColor(Style::MutedColor)
                    .Bind(noUpgradeAvailable),
                ActionButton(
                    "UpgradeButton", "Upgrade", "button/green", [&face] { face.upgradeController.BtnUpgrade(); },
                    upgradeButton),
                UiBlueprint::Text("Caption", "")
                    .Anchors({0, 0}, {1, 0}, {0, 8}, {-340, 120})
                    .FontSize(32)
                    .TextColor(Style::MutedColor)
                    .Align(engine::TextAlign::Left)
                    .Bind(upgradeCaption),
            });

    UiBlueprint componentRow =
        UiBlueprint::Group("Components").Anchors({0, 0}, {1, 0}, {0, 150}, {0, 230}).Bind(componentRowGroup);
    // Both vectors get their final size before the loop binds references to their elements. Each
    // alert is a child of its component's icon, so hiding the icon hides the alert with it.
    components.assign(ComponentSlots, nullptr);
    componentAlerts.assign(ComponentSlots, nullptr);
    componentRow.Child(Label("Needs", "Uses", {0, 0}, {0, 1}, {0, 0}, {120, 0}, 34));
    for (int i = 0; i < ComponentSlots; ++i)
        componentRow.Child(UiBlueprint::Image("Component" + std::to_string(i))
                               .Box({0, 0.5f}, {72, 72}, {170 + 96.0f * static_cast<float>(i), 0})
                               .PreserveAspect()
                               .Bind(components[static_cast<std::size_t>(i)])
                               .Child(UiBlueprint::Image("Alert")
                                          .Box({1, 1}, {34, 34}, {-6, -6})
                                          .Texture(ShellArt::Circle())
                                          .Color({214, 64, 52, 255})
                                          .Bind(componentAlerts[static_cast<std::size_t>(i)])
                                          .Active(false)
                                          .Child(UiBlueprint::Text("Mark", "!").Fill().FontSize(26).Bold())));
    // The callback receives the blinker and keeps its address, because Sync starts, stops and
    // pauses the alerts through it.
    componentRow.Add<ImageBlinker>([this](ImageBlinker& blinker) {
        blinker.interval = 0.4f;
        componentBlinker = &blinker;
    });
    // This page and the refund page start inactive, which leaves the upgrade page visible until
    // Sync applies the current tab.
    UiBlueprint detailsPage =
        UiBlueprint::Group("DetailsPage")
            .Fill()
            .Bind(tabPages[1])
            .Active(false)
            .Children({
                UiBlueprint::Text("Description", "")
                    .Anchors({0, 0}, {1, 1}, {0, 240}, {-20, -10})
                    .FontSize(34)
                    .TextColor(Style::TextColor)
                    .Align(engine::TextAlign::Left, engine::TextVerticalAlign::Top)
                    .Bind(description),
                std::move(componentRow),
                Label("CapacityLabel", "Capacity", {0, 0}, {0.5f, 0}, {0, 80}, {0, 130}, 32),
                IconTextSpec("Capacity", capacityRate, 40).Anchors({0, 0}, {0.5f, 0}, {0, 10}, {0, 80}),
                Label("RealLabel", "Producing", {0.5f, 0}, {1, 0}, {0, 80}, {0, 130}, 32),
                IconTextSpec("Real", realRate, 40).Anchors({0.5f, 0}, {1, 0}, {0, 10}, {0, 80}),
            });

    // Its grid starts at 64, just under the heading that ends at 60.
    UiBlueprint refundPage =
        UiBlueprint::Group("RefundPage")
            .Fill()
            .Bind(tabPages[2])
            .Active(false)
            .Children({
                Label("Gives", "Removing gives back", {0, 1}, {1, 1}, {0, -60}, {0, 0}, 34),
                GridSpec("Refunds", refunds, 64),
                Label("LostLabel", "Production lost", {0, 0}, {1, 0}, {0, 124}, {-340, 174}, 32),
                IconTextSpec("Lost", lostRate, 44).Anchors({0, 0}, {1, 0}, {0, 40}, {-340, 120}),
                ActionButton(
                    "RefundButton", "Remove", "button/red", [&face] { face.refundController.Refund(); }, refundButton),
            });

    // The tabbed area starts 330 + 24 = 354 units from the left, and its pages 96 + 20 = 116 units
    // below its top. The parts are moved into their parents, so the local specs must not be used
    // after this.
    UiBlueprint right = UiBlueprint::Group("Tabbed")
                            .Anchors({0, 0}, {1, 1}, {PreviewSize + ColumnGap, 0}, {0, 0})
                            .Children({
                                std::move(tabBar),
                                UiBlueprint::Group("Pages")
                                    .Anchors({0, 0}, {1, 1}, {10, 0}, {0, -TabHeight - 20})
                                    .Children({std::move(upgradePage), std::move(detailsPage), std::move(refundPage)}),
                            });
    return frame.Blueprint("Occupied", Height, face, std::move(onClose),
                           {std::move(preview), std::move(efficiencyBlock), std::move(right)});
}

void OccupiedTileView::Sync(PanelOccupiedTile& face, float seconds) {
    frame.Sync(face, seconds);
    // The frame is synced first, because it has to go on sliding after the face has stopped being
    // active. upgradeButton stands for the whole tree here: while it is null, nothing has been
    // built and the pointers used below are not set.
    if (!upgradeButton || !face.Active()) return;
    // The tile's and the building's art are each looked up only when their name differs from the
    // one last shown, although this runs every frame.
    if (face.tileImage != shownTile) {
        shownTile = face.tileImage;
        UiIcons::ShowMapArt(*tileImage, shownTile);
    }
    if (face.buildingTileImage != shownBuilding) {
        shownBuilding = face.buildingTileImage;
        UiIcons::ShowMapArt(*buildingImage, shownBuilding);
    }
    efficiency->text = face.productionRateDisplay;

    // The index of the current tab selects the one page that is active; the other two are switched
    // off in the same pass.
    const auto current = static_cast<std::size_t>(face.tabs.Current());
    for (std::size_t i = 0; i < 3; ++i) {
        tabPages[i]->Object().SetActive(i == current);
        static const char* const shapes[3] = {"tab/left", "tab/center", "tab/right"};
        // The middle tab, when current, becomes "tab/center/selected"; the others use the bare
        // shape name.
        UiIcons::SetButtonLook(*tabButtons[i], std::string(shapes[i]) + (i == current ? "/selected" : ""));
    }

    const panel_UpgradeControllerNEW& upgrade = face.upgradeController;
    const bool upgradable = upgrade.upgradeState == panel_UpgradeControllerNEW::Upgradable;
    ShowRate(upgradeRate, upgrade.upgradeRateController, Style::TextColor);
    // Must follow ShowRate, whose choice by empty text it replaces: the rate's group shows in
    // every state but NoUpgrades.
    upgradeRate.group->Object().SetActive(upgrade.upgradeState != panel_UpgradeControllerNEW::NoUpgrades);
    for (std::size_t i = 0; i < upgradeCosts.size(); ++i) {
        // Costs appear only in the Upgradable state. In the others every cell is hidden, even if
        // the controller still holds cost entries.
        const bool used = upgradable && i < upgrade.upgradeCostControllers.size();
        upgradeCosts[i].group->Object().SetActive(used);
        if (!used) continue;
        const auto& cost = upgrade.upgradeCostControllers[i];
        upgradeCosts[i].icon->texture = UiIcons::Resource(cost.iconSprite);
        upgradeCosts[i].text->text = cost.cost;
        upgradeCosts[i].text->color = ToneColor(cost.tone, Style::TextColor);
    }
    costLabel->Object().SetActive(upgradable);
    needMoreResearch->Object().SetActive(upgrade.needMoreResearchShown);
    if (upgrade.needMoreResearchShown) {
        // The sentence uses the research's own name. If the key finds no data, "Upgrades" takes
        // its place, so the text stays complete.
        const Research* research = ResearchesData::GetData("upgrades");
        needMoreResearch->text =
            "Research " + (research ? research->Name() : std::string("Upgrades")) + " to improve buildings.";
    }
    noUpgradeAvailable->Object().SetActive(upgrade.noUpgradeAvailableShown);
    // The button is removed only when there are no upgrades at all. Otherwise it stays visible and
    // turns gray while the upgrade is not enabled.
    upgradeButton->Object().SetActive(upgrade.upgradeState != panel_UpgradeControllerNEW::NoUpgrades);
    upgradeButton->interactable = upgrade.upgradeEnabled;
    UiIcons::SetButtonLook(*upgradeButton, upgrade.upgradeEnabled ? "button/green" : "button/gray");
    // Explains a gray button only in the Upgradable state; in other states the caption is emptied,
    // which also removes the text left by an earlier tile.
    upgradeCaption->text = upgradable && !upgrade.upgradeEnabled ? "Not enough resources" : "";

    description->text = face.description;
    const auto& parts = face.componentDisplay.components;
    componentRowGroup->Object().SetActive(!parts.empty());
    for (std::size_t i = 0; i < components.size(); ++i) {
        const bool used = i < parts.size();
        components[i]->Object().SetActive(used);
        // An unused slot counts as having no alert, so one that was blinking for an earlier
        // building is stopped below.
        const bool alert = used && parts[i].alert;
        // The blinker's own image list tells whether this alert is already running. StartBlink and
        // StopBlink are thus called only when the alert changes, not on every frame.
        const bool blinking = std::find(componentBlinker->images.begin(), componentBlinker->images.end(),
                                        componentAlerts[i]) != componentBlinker->images.end();
        if (used) {
            components[i]->texture = UiIcons::Resource(parts[i].sprite);
        }
        if (alert && !blinking) componentBlinker->StartBlink(componentAlerts[i]);
        if (!alert && blinking) componentBlinker->StopBlink(componentAlerts[i]);
    }
    // The blinker is paused once its list is empty and resumed when an alert is added. Testing
    // Paused() first limits each call to the moment of change.
    if (componentBlinker->images.empty()) {
        if (!componentBlinker->Paused()) componentBlinker->PauseBlinking();
    } else if (componentBlinker->Paused())
        componentBlinker->ResumeBlinking();
    ShowRate(capacityRate, face.revenueCapacityDisplay, Style::TextColor);
    ShowRate(realRate, face.revenueRealDisplay, Style::TextColor);

    const panel_RefundControllerNEW& refund = face.refundController;
    // Refund amounts are always green, unlike the upgrade costs, whose colour depends on their
    // tone. Cells beyond the refunds are hidden.
    for (std::size_t i = 0; i < refunds.size(); ++i) {
        const bool used = i < refund.refundControllers.size();
        refunds[i].group->Object().SetActive(used);
        if (!used) continue;
        refunds[i].icon->texture = UiIcons::Resource(refund.refundControllers[i].iconSprite);
        refunds[i].text->text = refund.refundControllers[i].refund;
        refunds[i].text->color = Config::TextGreen();
    }
    // The lost production hides itself through ShowRate when the controller gives no text; its
    // label has no pointer here and stays.
    ShowRate(lostRate, refund.rateController, Style::TextColor);
}
