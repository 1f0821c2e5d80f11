// MapBadge: a number on a coloured background that sits over a map cell and follows it on screen at every
// zoom and camera position. The distance and level badges are map badges.
#pragma once
#include "core/Vec.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace engine {
class Scene;
class UiElement;
class UiImage;
class UiText;
} // namespace engine

class MapBadge : public engine::Component {
public:
    static constexpr float size = 75.0f;
    static constexpr float sizeLarge = 110.0f; // for values of 100 and more
    static constexpr float offset = 0.14f;     // world units below the cell's centre

    engine::UiElement* background = nullptr;
    engine::UiImage* backgroundImage = nullptr;
    engine::UiText* text = nullptr;
    bool active = false;

    // Shows the value on a background wide enough for it, in the colour.
    void Show(int value, engine::Color color);
    // Value 0, text "0", inactive and hidden.
    void ResetBadge();
    // Moves the badge onto the cell at the world position, through the main camera.
    void FollowWorld(Vec3 worldPosition);
    int Shown() const { return shownValue; }
    engine::Color ShownColor() const;

    // A badge object under the parent, hidden, with a component T (a MapBadge) wired to its parts.
    template <class T>
    static T& Create(engine::Scene& scene, engine::SceneObject& parent);

private:
    static engine::SceneObject& BuildObject(engine::Scene& scene, engine::SceneObject& parent);
    void Wire();
    int shownValue = 0;
};

template <class T>
T& MapBadge::Create(engine::Scene& scene, engine::SceneObject& parent) {
    engine::SceneObject& object = BuildObject(scene, parent);
    T& badge = object.AddComponent<T>();
    badge.Wire();
    return badge;
}
