/*
 * Builds the frame around a context menu face and moves it in and out of the screen. Blueprint
 * records the height, makes the header and wraps the caller's body beneath it. Sync, called each
 * frame, turns face.Active() into one value, slide, and derives the panel's vertical position from
 * it, so opening and closing follow the same path. The title and harvest button are then copied
 * from the face.
 */
#include "ui/context/ContextFaceView.h"

#include <algorithm>

#include "ui/UiIcons.h"
#include "ui/context/ContextMenuState.h"
#include "ui/context/ContextMenuStyle.h"
#include "ui/shell/InterfaceShell.h"

using engine::UiBlueprint;
namespace Style = ContextMenuStyle;

// The harvest handler keeps a reference to face, and the widgets are bound to members of this
// object, so both must outlive the built panel.
UiBlueprint ContextFaceView::Blueprint(const std::string& name, float panelHeight, ContextMenuState& face,
                                       std::function<void()> onClose, std::vector<UiBlueprint> body) {
    // Sync computes its positions from this height, so it must be the one the panel is built with.
    height = panelHeight;
    UiBlueprint header = UiBlueprint::Group("Header")
                             .Anchors({0, 1}, {1, 1}, {0, -Style::HeaderHeight}, {0, 0})
                             .Children({
                                 UiBlueprint::Text("Title", "")
                                     .Anchors({0, 0}, {1, 1}, {40, 0}, {-420, 0})
                                     .FontSize(54)
                                     .Bold()
                                     .TextColor(Style::TitleColor)
                                     .Align(engine::TextAlign::Left)
                                     .Wrap(false)
                                     .BestFit(36, 54)
                                     .Bind(title),
                                 UiBlueprint::Button("HarvestButton")
                                     .Box({1, 0.5f}, {250, 112}, {-280, -4})
                                     .With<engine::UiImage>(UiIcons::ButtonLook("button/white"))
                                     .OnClick([&face] { face.BtnHarvest(); })
                                     .Bind(harvestButton)
                                     .Children({UiBlueprint::Image("Picture")
                                                    .Box({0, 0.5f}, {76, 76}, {52, 0})
                                                    .PreserveAspect()
                                                    .Bind(harvestImage),
                                                UiBlueprint::Text("Label", "Harvest")
                                                    .Anchors({0, 0}, {1, 1}, {90, 0}, {-10, 0})
                                                    .Bind(harvestLabel)
                                                    .FontSize(38)
                                                    .Bold()
                                                    .TextColor(Style::TitleColor)
                                                    .Wrap(false)}),
                                 UiBlueprint::Button("CloseButton")
                                     .Box({1, 0.5f}, {112, 112}, {-80, -4})
                                     .With<engine::UiImage>(UiIcons::Look("close"))
                                     .PreserveAspect()
                                     .OnClick(std::move(onClose))
                                     .Bind(closeButton),
                             });
    // These offsets are the position Sync computes for slide 0. At a height of 760 the panel spans
    // -800 to -40, wholly below the screen's edge.
    UiBlueprint panel = UiBlueprint::Image(name)
                            .Anchors({0, 0}, {1, 0}, {12, -height - 40}, {-12, -40})
                            .With<engine::UiImage>(UiIcons::Look("panel"))
                            .Raycast()
                            .Bind(root)
                            .Active(false)
                            .Child(std::move(header));
    UiBlueprint content = UiBlueprint::Group("Body").Anchors({0, 0}, {1, 1}, {24, 24}, {-24, -Style::HeaderHeight});
    content.Children(std::move(body));
    panel.Child(std::move(content));
    return panel;
}

void ContextFaceView::Sync(const ContextMenuState& face, float seconds) {
    if (!root) return;
    const bool active = face.Active();
    // Done only on the frame of entering, so that the rising face covers one that is still on its
    // way down.
    if (active && !wasActive) root->BringToFront();
    wasActive = active;
    // With a duration of 0.25, a frame of 0.05 seconds moves slide by 0.2. A duration of zero or
    // less gives a full step, which avoids the division and finishes the move in one call.
    const float step = slideDuration > 0.0f ? seconds / slideDuration : 1.0f;
    slide = std::clamp(slide + (active ? step : -step), 0.0f, 1.0f);
    // The panel stays active until slide is back at 0, so that leaving can be seen; testing active
    // as well shows it even on an entering frame of zero seconds.
    root->Object().SetActive(slide > 0.0f || active);
    // Presses reach the face only while it is entered; on its way out it takes none.
    root->interactable = active;
    // The motion slows towards the top: slide 0.5 gives 1 - 0.5 * 0.5 = 0.75 of the way, while 0
    // and 1 map to themselves.
    const float eased = 1.0f - (1.0f - slide) * (1.0f - slide);
    // At rest the face stands on the main tabs, which stay in reach while it is open.
    const float rest = InterfaceShell::TabBarHeight + 8.0f;
    // Runs from -height - 40 at eased 0 to rest at eased 1.
    const float bottom = -height - 40.0f + (height + 40.0f + rest) * eased;
    root->offsetMin.y = bottom;
    root->offsetMax.y = bottom + height;

    title->text = face.title;
    harvestButton->Object().SetActive(face.harvestShown);
    // The picture is looked up only when its name changes while the button is shown. If that
    // yields no texture, the image is hidden and the label widens to the left into its space.
    if (face.harvestShown && shownHarvest != face.harvestImage) {
        shownHarvest = face.harvestImage;
        UiIcons::ShowMapArt(*harvestImage, shownHarvest);
        const bool picture = harvestImage->texture != 0;
        harvestImage->Object().SetActive(picture);
        harvestLabel->offsetMin.x = picture ? 90.0f : 10.0f;
    }
}
