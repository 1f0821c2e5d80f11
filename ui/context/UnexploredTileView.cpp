/*
 * Describes the unexplored face's widgets once and then copies the panel's state into them.
 * Blueprint binds the widget pointers and routes the button's click to the panel; Sync pushes the
 * points text and button state the other way. The view holds no game state of its own, so what it
 * shows is as fresh as the panel's last update.
 */
#include "ui/context/UnexploredTileView.h"

#include "ui/Config.h"
#include "ui/UiIcons.h"
#include "ui/context/ContextMenuStyle.h"
#include "ui/context/PanelUnexploredTile.h"
#include "ui/shell/ShellArt.h"

using engine::UiBlueprint;
namespace Style = ContextMenuStyle;

// The click handler captures face by reference and the bindings refer to this view's members, so
// both objects must outlive the widgets and stay at the same address. onClose is moved on to the
// frame and is not usable here afterwards.
UiBlueprint UnexploredTileView::Blueprint(PanelUnexploredTile& face, std::function<void()> onClose) {
    return frame.Blueprint("Unexplored", Height, face, std::move(onClose),
                           {
                               UiBlueprint::Image("PointIcon")
                                   .Box({0.5f, 1}, {72, 72}, {-290, -60})
                                   .Texture(ShellArt::Circle())
                                   .Color({222, 170, 60, 255})
                                   .Bind(pointIcon)
                                   .Child(UiBlueprint::Text("Mark", "\xE2\x98\x85").Fill().FontSize(44).Bold()),
                               UiBlueprint::Text("Points", "")
                                   .Anchors({0, 1}, {1, 1}, {270, -110}, {-40, -10})
                                   .FontSize(46)
                                   .TextColor(Style::TextColor)
                                   .Align(engine::TextAlign::Left)
                                   .Bind(explorePointsText),
                               UiBlueprint::Button("ExploreButton", "Explore")
                                   .Box({0.5f, 0}, {480, 130}, {0, 80})
                                   .With<engine::UiImage>(UiIcons::ButtonLook("button/green"))
                                   .FontSize(52)
                                   .Bold()
                                   .OnClick([&face] { face.OnExploreButton(); })
                                   .Bind(exploreButton),
                           });
}

void UnexploredTileView::Sync(const PanelUnexploredTile& face, float seconds) {
    frame.Sync(face, seconds);
    // The pointers are null until the blueprint has been built. Testing the button alone also
    // covers explorePointsText, as both are bound by the same blueprint.
    if (!exploreButton) return;
    explorePointsText->text = face.explorePointsText;
    exploreButton->interactable = face.exploreEnabled;
    // Look and interactable are set from the same flag, so a gray button is also one that takes no
    // press.
    UiIcons::SetButtonLook(*exploreButton, face.exploreEnabled ? "button/green" : "button/gray");
}
