/*
 * Builds one building type's card and keeps it up to date. Blueprint lays out the widgets and
 * binds them to this object's pointers; Sync then copies the panel's current state into them and
 * moves the card to its slot. The last picture and product names are kept, so their art is looked
 * up only on a change. The button handlers hold the panel by reference, so it must outlive the
 * built card.
 */
#include "ui/context/ConstructCardView.h"

#include "ui/Config.h"
#include "ui/TextToneColor.h"
#include "ui/UiIcons.h"
#include "ui/context/ContextMenuStyle.h"
#include "ui/context/panel_ConstructBuildingNEW.h"

using engine::UiBlueprint;
namespace Style = ContextMenuStyle;

UiBlueprint ConstructCardView::Blueprint(const std::string& name, panel_ConstructBuildingNEW& panel, float height) {
    // Sized before the loop because Bind is given references to the elements; a later resize could
    // move them.
    costs.resize(CostSlots);
    UiBlueprint costGrid = UiBlueprint::Group("Costs").Anchors({0, 0}, {1, 0}, {14, 126}, {-14, 126 + 3 * 48});
    for (int i = 0; i < CostSlots; ++i) {
        // Slots fill two to a row, each row 48 units high. Slot 3 gets column 1 and row 1: the
        // right half, from 48 to 96 units below the grid's top.
        const float column = static_cast<float>(i % 2);
        const float row = static_cast<float>(i / 2);
        costGrid.Child(UiBlueprint::Group("Cost" + std::to_string(i))
                           .Anchors({column * 0.5f, 1}, {column * 0.5f + 0.5f, 1}, {0, -48 * (row + 1)}, {0, -48 * row})
                           .Bind(costs[static_cast<std::size_t>(i)].group)
                           .Children({
                               UiBlueprint::Image("Icon")
                                   .Box({0, 0.5f}, {40, 40}, {22, 0})
                                   .PreserveAspect()
                                   .Bind(costs[static_cast<std::size_t>(i)].icon),
                               UiBlueprint::Text("Amount", "")
                                   .Anchors({0, 0}, {1, 1}, {46, 0}, {0, 0})
                                   .FontSize(32)
                                   .Bold()
                                   .Align(engine::TextAlign::Left)
                                   .Wrap(false)
                                   .BestFit(22, 32)
                                   .Bind(costs[static_cast<std::size_t>(i)].text),
                           }));
    }
    // The horizontal offsets are only a start, as Sync replaces them with those of the slot; the
    // height stays as given.
    return UiBlueprint::Image(name)
        .Anchors({0, 0}, {0, 0}, {0, 0}, {Width, height})
        .With<engine::UiImage>(UiIcons::Look("panel/indented"))
        .Bind(card)
        .Children({
            UiBlueprint::Image("Picture")
                .Anchors({0, 1}, {1, 1}, {20, -250}, {-20, -14})
                .PreserveAspect()
                .Color(engine::Color::Clear())
                .Bind(picture),
            UiBlueprint::Image("Locked")
                .Box({0.5f, 1}, {140, 140}, {0, -134})
                .With<engine::UiImage>(UiIcons::Look("lock"))
                .PreserveAspect()
                .Bind(lockIcon)
                .Active(false),
            UiBlueprint::Image("Product").Box({0, 1}, {60, 60}, {44, -44}).PreserveAspect().Bind(productIcon),
            UiBlueprint::Button("InfoButton")
                .Box({1, 1}, {72, 72}, {-44, -44})
                .With<engine::UiImage>(UiIcons::ButtonLook("button/default"))
                .OnClick([&panel] { panel.BtnInfo(); })
                .Bind(infoButton)
                .Child(UiBlueprint::Text("Mark", "i").Fill().FontSize(44).Bold()),
            UiBlueprint::Text("Name", "")
                .Anchors({0, 1}, {1, 1}, {10, -318}, {-10, -256})
                .FontSize(38)
                .Bold()
                .TextColor(Style::TitleColor)
                .Wrap(false)
                .BestFit(26, 38)
                .Bind(displayName),
            std::move(costGrid),
            UiBlueprint::Text("Locked", "Needs research")
                .Anchors({0, 0}, {1, 0}, {14, 150}, {-14, 250})
                .FontSize(32)
                .TextColor(Style::MutedColor)
                .Bind(lockedText)
                .Active(false),
            UiBlueprint::Button("ConstructButton", "Build")
                .Anchors({0, 0}, {1, 0}, {20, 14}, {-20, 118})
                .With<engine::UiImage>(UiIcons::ButtonLook("button/green"))
                .FontSize(44)
                .Bold()
                .OnClick([&panel] { panel.BtnConstructBuilding(); })
                .Bind(constructButton),
        });
}

// slot is the card's place among the shown ones and is not used when shown is false. A hidden card
// keeps its old contents, which the call that shows it again refreshes at once.
void ConstructCardView::Sync(const panel_ConstructBuildingNEW& panel, bool shown, int slot) {
    // card stays null until the blueprint has been built.
    if (!card) return;
    card->Object().SetActive(shown);
    if (!shown) return;
    // Slot 2 starts at 2 * (300 + 18) = 636 and ends at 936.
    const float left = static_cast<float>(slot) * (Width + Gap);
    card->offsetMin.x = left;
    card->offsetMax.x = left + Width;
    // A building that is not researched gives an empty art name, and the padlock shows in place of
    // the picture. On a first call that empty name equals the initial shownPicture, so the picture
    // simply keeps the clear colour from the blueprint.
    const std::string art = panel.researched ? panel.buildingIcon : std::string();
    if (art != shownPicture) {
        shownPicture = art;
        UiIcons::ShowMapArt(*picture, art);
    }
    lockIcon->Object().SetActive(!panel.researched);
    infoButton->Object().SetActive(panel.researched);
    if (panel.resourceIcon != shownProduct) {
        shownProduct = panel.resourceIcon;
        productIcon->texture = UiIcons::Resource(shownProduct);
    }
    // Set on every call and not only on a change: a first call without a product finds equal names
    // above, and the image, active in the blueprint, would stay visible.
    productIcon->Object().SetActive(!shownProduct.empty());
    displayName->text = panel.displayName;
    lockedText->Object().SetActive(!panel.researched);
    // The loop runs over the fixed slots, so unused ones are hidden and at most CostSlots costs
    // appear.
    for (std::size_t i = 0; i < costs.size(); ++i) {
        const bool used = i < panel.costControllers.size();
        costs[i].group->Object().SetActive(used);
        if (!used) continue;
        const auto& cost = panel.costControllers[i];
        costs[i].icon->texture = UiIcons::Resource(cost.iconSprite);
        costs[i].text->text = cost.cost;
        costs[i].text->color = ToneColor(cost.tone, Style::TextColor);
    }
    // One flag sets both whether the button can be pressed and its green or gray look, so the two
    // agree.
    constructButton->interactable = panel.constructEnabled;
    UiIcons::SetButtonLook(*constructButton, panel.constructEnabled ? "button/green" : "button/gray");
    infoButton->interactable = panel.infoEnabled;
}
