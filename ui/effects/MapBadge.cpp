/*
 * Builds a badge as a hidden image with a text child and keeps its number, width, colour and place
 * up to date. Create adds the component and wires its parts before handing the badge out. Showing
 * a value neither activates the badge nor moves it, so its owner has to do both.
 */
#include "ui/effects/MapBadge.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiBlueprint.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "ui/effects/EffectArt.h"

engine::SceneObject& MapBadge::BuildObject(engine::Scene& scene, engine::SceneObject& parent) {
    using engine::UiBlueprint;
    return UiBlueprint::Image("Badge")
        .Box({0, 0}, {size, size})
        .Texture(EffectArt::Badge())
        .Slice(EffectArt::BadgeBorders(), 64.0f / size)
        .Child(UiBlueprint::Text("Value", "0").Fill().FontSize(40).Bold().TextColor({255, 255, 255, 255}).Wrap(false))
        .Active(false)
        .Build(scene, &parent);
}

void MapBadge::Wire() {
    background = Object().GetComponent<engine::UiElement>();
    backgroundImage = Object().GetComponent<engine::UiImage>();
    text = Object().GetComponentInChildren<engine::UiText>();
}

void MapBadge::Show(int value, engine::Color color) {
    shownValue = value;
    if (text) text->text = std::to_string(value);
    // Only the width grows: 99 gives 75 by 75, 100 gives 110 by 75.
    if (background) background->SetSizeDelta({value >= 100 ? sizeLarge : size, size});
    if (backgroundImage) backgroundImage->color = color;
}

void MapBadge::ResetBadge() {
    shownValue = 0;
    if (text) text->text = std::to_string(0);
    active = false;
    Object().SetActive(false);
}

engine::Color MapBadge::ShownColor() const { return backgroundImage ? backgroundImage->color : engine::Color{}; }

void MapBadge::FollowWorld(Vec3 worldPosition) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !background) return;
    // The offset is taken off in world units before projection, so the gap scales with the zoom: a
    // cell at y 2 is projected from y 1.86.
    const Vec3 shifted{worldPosition.x, worldPosition.y - offset, worldPosition.z};
    background->SetAnchoredPosition(engine::UiCanvas::ToCanvas(camera->WorldToScreen(shifted)));
}
