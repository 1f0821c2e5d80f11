/*
 * Supplies shared building blocks for menus. Most functions return a blueprint that the caller can
 * refine, and nothing exists in the scene until it is built; AddSlider instead creates its objects
 * immediately. Art() is the common base that picks texture and slicing, so colours set after it
 * win.
 */
#include "ui/menus/MenuSheet.h"

#include "assets/UiArt.h"
#include "ui/Config.h"
#include "ui/shell/ShellArt.h"

namespace MenuSheet {

using engine::UiBlueprint;

// Stands on the tab bar: a height of 900 covers 250 to 1150 from the bottom of the screen. The
// content starts 150 below the top, just where the close button ends.
UiBlueprint Sheet(const std::string& name, const std::string& title, float height, std::function<void()> close,
                  std::vector<UiBlueprint> content) {
    return Art(UiBlueprint::Image(name), "panel")
        .Anchors({0, 0}, {1, 0}, {Margin, TabBarHeight}, {-Margin, TabBarHeight + height})
        .Raycast()
        .Child(Label("Title", title, 60, true)
                   .Anchors({0, 1}, {1, 1}, {48, -130}, {-160, -20})
                   .Align(engine::TextAlign::Left))
        .Child(Art(UiBlueprint::Button("CloseButton"), "close")
                   .Anchors({1, 1}, {1, 1}, {-150, -150}, {-30, -30})
                   .OnClick(std::move(close)))
        .Child(
            UiBlueprint::Group("Content").Anchors({0, 0}, {1, 1}, {32, 32}, {-32, -150}).Children(std::move(content)));
}

UiBlueprint Art(UiBlueprint blueprint, const std::string& art) {
    const engine::TextureId texture = UiArt::Texture(art);
    // Missing art falls back to a rounded shape and leaves the colour untouched, whereas found art
    // is set to white.
    if (!texture) return std::move(blueprint.Texture(ShellArt::Rounded()).Slice(ShellArt::RoundedBorders(), 1.0f));
    blueprint.Texture(texture).Color(engine::Color::White());
    const engine::UiBorders borders = UiArt::Borders(art);
    // Art with a left or top border is stretched as slices; other art keeps its proportions, since
    // stretching would distort it.
    if (borders.left > 0 || borders.top > 0)
        blueprint.Slice(borders, UiArt::PixelsPerUnit());
    else
        blueprint.PreserveAspect();
    return blueprint;
}

UiBlueprint Card(const std::string& name) { return Art(UiBlueprint::Image(name), "panel/white"); }

UiBlueprint ActionButton(const std::string& name, const std::string& label) {
    // The green has to come after Art(), which would otherwise reset it to white.
    return ShellLook::ActionLabel(
        std::move(Art(UiBlueprint::Button(name, label), "button/white").Color(Config::ButtonGreen())));
}

// The fill and handle are children of the slider, which keeps pointers to them. The range is not
// set here, so a caller that needs a particular maximum sets it on the returned slider.
engine::UiSlider& AddSlider(engine::Scene& scene, engine::SceneObject& parent, const std::string& name, Vec2 anchorMin,
                            Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    auto& slider = scene.CreateObject(name, "", &parent).AddComponent<engine::UiSlider>();
    slider.anchorMin = anchorMin;
    slider.anchorMax = anchorMax;
    slider.offsetMin = offsetMin;
    slider.offsetMax = offsetMax;
    UiArt::Apply(slider, "panel/indented");
    slider.wholeNumbers = true;
    auto& fill = scene.CreateObject("Fill", "", &slider.Object()).AddComponent<engine::UiImage>();
    UiArt::Apply(fill, "button/green");
    slider.fill = &fill;
    auto& handle = scene.CreateObject("Handle", "", &slider.Object()).AddComponent<engine::UiImage>();
    handle.texture = ShellArt::Circle();
    handle.color = engine::Color::White();
    handle.SetBox({0.0f, 0.5f}, {120.0f, 120.0f});
    slider.handle = &handle;
    return slider;
}

} // namespace MenuSheet
