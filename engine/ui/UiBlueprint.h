// Panels as short declarative descriptions: a tree of named widgets with their settings, built into
// scene objects in one call.
//
//   using engine::UiBlueprint;
//   UiBlueprint::Image("Dialog").Fill().Color({0, 0, 0, 150}).Raycast()
//       .Child(UiBlueprint::Image("Box").Box({0.5f, 0.5f}, {920, 600}).Texture(panelTexture).Slice({24, 24, 24,
//       24})
//           .Child(UiBlueprint::Text("Title", "Welcome back").Box({0.5f, 0.8f}, {840, 100}).FontSize(64).Bold())
//           .Child(UiBlueprint::Button("OkButton", "OK").Box({0.5f, 0.2f}, {360, 128}).OnClick([] { ... })))
//       .Build(scene, canvasObject);
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace engine {

class UiBlueprint {
public:
    enum class Kind { Element, Image, Text, Button };

    // A plain rectangle (a group), an image, a text, a button (with a "Label" text child when `label` is
    // given).
    static UiBlueprint Group(std::string name) { return UiBlueprint(Kind::Element, std::move(name)); }
    static UiBlueprint Image(std::string name) { return UiBlueprint(Kind::Image, std::move(name)); }
    static UiBlueprint Text(std::string name, std::string text);
    static UiBlueprint Button(std::string name, std::string label = {});

    // Rectangle.
    UiBlueprint& Box(Vec2 anchor, Vec2 size, Vec2 offset = {});
    UiBlueprint& Fill(float margin = 0.0f);
    UiBlueprint& Anchors(Vec2 min, Vec2 max, Vec2 offsetMin = {}, Vec2 offsetMax = {});
    UiBlueprint& Pivot(Vec2 pivot);
    UiBlueprint& Scale(Vec2 scale);
    UiBlueprint& Rotation(float degrees);
    UiBlueprint& Alpha(float alpha);
    UiBlueprint& Sorting(int order);
    UiBlueprint& Raycast(bool on = true);
    UiBlueprint& Interactable(bool on);
    UiBlueprint& Clip(bool on = true);
    UiBlueprint& Active(bool on);
    UiBlueprint& Tag(std::string tag);
    // Image and button.
    UiBlueprint& Texture(TextureId texture);
    UiBlueprint& Source(Rect source);
    UiBlueprint& Color(engine::Color color);
    UiBlueprint& Slice(UiBorders borders, float pixelsPerUnit = 1.0f);
    UiBlueprint& PreserveAspect(bool on = true);
    // Text (and a button's label).
    UiBlueprint& FontSize(float size);
    UiBlueprint& Bold(bool on = true);
    UiBlueprint& TextColor(engine::Color color);
    UiBlueprint& Align(TextAlign align, TextVerticalAlign vertical = TextVerticalAlign::Middle);
    UiBlueprint& Wrap(bool on);
    UiBlueprint& BestFit(float minSize, float maxSize);
    // Button.
    UiBlueprint& OnClick(std::function<void()> handler);

    // Anything else, on the widget of type T (a component added by Add, or the widget itself).
    template <class T>
    UiBlueprint& With(std::function<void(T&)> set) {
        setters.push_back([set = std::move(set)](SceneObject& o) {
            if (T* t = o.GetComponent<T>()) set(*t);
        });
        return *this;
    }
    // Adds a component of type T to the object (a panel script, a layout group) after the widget.
    template <class T>
    UiBlueprint& Add(std::function<void(T&)> set = {}) {
        setters.push_back([set = std::move(set)](SceneObject& o) {
            T& t = o.AddComponent<T>();
            if (set) set(t);
        });
        return *this;
    }
    // Keeps a pointer to the built component of type T.
    template <class T>
    UiBlueprint& Bind(T*& out) {
        setters.push_back([&out](SceneObject& o) { out = o.GetComponent<T>(); });
        return *this;
    }

    UiBlueprint& Child(UiBlueprint child);
    UiBlueprint& Children(std::vector<UiBlueprint> more);

    // Makes the objects under `parent` (a root when none); returns the top object.
    SceneObject& Build(Scene& scene, SceneObject* parent = nullptr) const;

private:
    UiBlueprint(Kind kind, std::string name) : kind(kind), name(std::move(name)) {}
    template <class T>
    UiBlueprint& On(std::function<void(T&)> set) {
        return With<T>(std::move(set));
    }

    Kind kind;
    std::string name;
    std::string tag;
    bool active = true;
    std::vector<std::function<void(SceneObject&)>> setters;
    std::vector<std::function<void(UiText&)>> labelSetters; // a button's label
    std::vector<UiBlueprint> children;
    std::string label;
    bool hasLabel = false;
};

} // namespace engine
