// Panels as short declarative descriptions: a tree of named widgets with their settings, built into
// scene objects in one call.
//
//   using engine::UiSpec;
//   UiSpec::Image("Dialog").Fill().Color({0, 0, 0, 150}).Raycast()
//       .Child(UiSpec::Image("Box").Box({0.5f, 0.5f}, {920, 600}).Texture(panelTexture).Slice({24, 24, 24,
//       24})
//           .Child(UiSpec::Text("Title", "Welcome back").Box({0.5f, 0.8f}, {840, 100}).FontSize(64).Bold())
//           .Child(UiSpec::Button("OkButton", "OK").Box({0.5f, 0.2f}, {360, 128}).OnClick([] { ... })))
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

class UiSpec {
public:
    enum class Kind { Element, Image, Text, Button };

    // A plain rectangle (a group), an image, a text, a button (with a "Label" text child when `label` is
    // given).
    static UiSpec Group(std::string name) { return UiSpec(Kind::Element, std::move(name)); }
    static UiSpec Image(std::string name) { return UiSpec(Kind::Image, std::move(name)); }
    static UiSpec Text(std::string name, std::string text);
    static UiSpec Button(std::string name, std::string label = {});

    // Rectangle.
    UiSpec& Box(Vec2 anchor, Vec2 size, Vec2 offset = {});
    UiSpec& Fill(float margin = 0.0f);
    UiSpec& Anchors(Vec2 min, Vec2 max, Vec2 offsetMin = {}, Vec2 offsetMax = {});
    UiSpec& Pivot(Vec2 pivot);
    UiSpec& Scale(Vec2 scale);
    UiSpec& Rotation(float degrees);
    UiSpec& Alpha(float alpha);
    UiSpec& Sorting(int order);
    UiSpec& Raycast(bool on = true);
    UiSpec& Interactable(bool on);
    UiSpec& Clip(bool on = true);
    UiSpec& Active(bool on);
    UiSpec& Tag(std::string tag);
    // Image and button.
    UiSpec& Texture(TextureId texture);
    UiSpec& Source(Rect source);
    UiSpec& Color(engine::Color color);
    UiSpec& Slice(UiBorders borders, float pixelsPerUnit = 1.0f);
    UiSpec& PreserveAspect(bool on = true);
    // Text (and a button's label).
    UiSpec& FontSize(float size);
    UiSpec& Bold(bool on = true);
    UiSpec& TextColor(engine::Color color);
    UiSpec& Align(TextAlign align, TextVerticalAlign vertical = TextVerticalAlign::Middle);
    UiSpec& Wrap(bool on);
    UiSpec& BestFit(float minSize, float maxSize);
    // Button.
    UiSpec& OnClick(std::function<void()> handler);

    // Anything else, on the widget of type T (a component added by Add, or the widget itself).
    template <class T>
    UiSpec& With(std::function<void(T&)> set) {
        setters.push_back([set = std::move(set)](SceneObject& o) {
            if (T* t = o.GetComponent<T>()) set(*t);
        });
        return *this;
    }
    // Adds a component of type T to the object (a panel script, a layout group) after the widget.
    template <class T>
    UiSpec& Add(std::function<void(T&)> set = {}) {
        setters.push_back([set = std::move(set)](SceneObject& o) {
            T& t = o.AddComponent<T>();
            if (set) set(t);
        });
        return *this;
    }
    // Keeps a pointer to the built component of type T.
    template <class T>
    UiSpec& Bind(T*& out) {
        setters.push_back([&out](SceneObject& o) { out = o.GetComponent<T>(); });
        return *this;
    }

    UiSpec& Child(UiSpec child);
    UiSpec& Children(std::vector<UiSpec> more);

    // Makes the objects under `parent` (a root when none); returns the top object.
    SceneObject& Build(Scene& scene, SceneObject* parent = nullptr) const;

private:
    UiSpec(Kind kind, std::string name) : kind(kind), name(std::move(name)) {}
    template <class T>
    UiSpec& On(std::function<void(T&)> set) {
        return With<T>(std::move(set));
    }

    Kind kind;
    std::string name;
    std::string tag;
    bool active = true;
    std::vector<std::function<void(SceneObject&)>> setters;
    std::vector<std::function<void(UiText&)>> labelSetters; // a button's label
    std::vector<UiSpec> children;
    std::string label;
    bool hasLabel = false;
};

} // namespace engine
