/*
 * Each setting made in a chain is stored as a closure, and nothing touches a scene until Build.
 * Build then creates the object, adds the widget its kind calls for, and runs the closures in the
 * order they are stored, so a later setting overrides an earlier one on the same field. A closure
 * looks its component up when it runs and does nothing if there is none. Name, tag, label, kind
 * and active flag are plain fields because Build needs them at fixed moments. Build is const and
 * the closures own copies of their values, so one blueprint can be built repeatedly.
 */
#include "engine/ui/UiBlueprint.h"

namespace engine {

UiBlueprint UiBlueprint::Text(std::string name, std::string text) {
    UiBlueprint blueprint(Kind::Text, std::move(name));
    blueprint.With<UiText>([text = std::move(text)](UiText& t) { t.text = text; });
    return blueprint;
}

UiBlueprint UiBlueprint::Button(std::string name, std::string label) {
    UiBlueprint blueprint(Kind::Button, std::move(name));
    // Read before the move below, which may leave the parameter empty. An empty label makes no
    // child, and label settings then have nothing to act on.
    blueprint.hasLabel = !label.empty();
    blueprint.label = std::move(label);
    return blueprint;
}

UiBlueprint& UiBlueprint::Box(Vec2 anchor, Vec2 size, Vec2 offset) {
    return On<UiElement>([=](UiElement& e) { e.SetBox(anchor, size, offset); });
}
UiBlueprint& UiBlueprint::Fill(float margin) {
    return On<UiElement>([=](UiElement& e) { e.Fill(margin); });
}
UiBlueprint& UiBlueprint::Anchors(Vec2 min, Vec2 max, Vec2 offsetMin, Vec2 offsetMax) {
    return On<UiElement>([=](UiElement& e) {
        e.anchorMin = min;
        e.anchorMax = max;
        e.offsetMin = offsetMin;
        e.offsetMax = offsetMax;
    });
}
// SetBox reads the pivot when it runs, so this works even when Box was chained first. With pivot x
// 0 and a width of 100 the box spans 0 to 100 from the anchor, where the default 0.5 gives -50 to
// 50.
UiBlueprint& UiBlueprint::Pivot(Vec2 pivot) {
    // Before the box: later Box calls place the rectangle about this pivot.
    setters.insert(setters.begin(), [=](SceneObject& o) {
        if (auto* e = o.GetComponent<UiElement>()) e->pivot = pivot;
    });
    return *this;
}
UiBlueprint& UiBlueprint::Scale(Vec2 scale) {
    return On<UiElement>([=](UiElement& e) { e.localScale = scale; });
}
UiBlueprint& UiBlueprint::Rotation(float degrees) {
    return On<UiElement>([=](UiElement& e) { e.rotation = degrees; });
}
UiBlueprint& UiBlueprint::Alpha(float alpha) {
    return On<UiElement>([=](UiElement& e) { e.alpha = alpha; });
}
UiBlueprint& UiBlueprint::Sorting(int order) {
    return On<UiElement>([=](UiElement& e) { e.sortingOrder = order; });
}
UiBlueprint& UiBlueprint::Raycast(bool on) {
    return On<UiElement>([=](UiElement& e) { e.raycastTarget = on; });
}
UiBlueprint& UiBlueprint::Interactable(bool on) {
    return On<UiElement>([=](UiElement& e) { e.interactable = on; });
}
UiBlueprint& UiBlueprint::Clip(bool on) {
    return On<UiElement>([=](UiElement& e) { e.clipChildren = on; });
}
UiBlueprint& UiBlueprint::Active(bool on) {
    active = on;
    return *this;
}
UiBlueprint& UiBlueprint::Tag(std::string value) {
    tag = std::move(value);
    return *this;
}

UiBlueprint& UiBlueprint::Texture(TextureId texture) {
    return On<UiImage>([=](UiImage& i) { i.texture = texture; });
}
UiBlueprint& UiBlueprint::Source(Rect source) {
    return On<UiImage>([=](UiImage& i) { i.source = source; });
}
UiBlueprint& UiBlueprint::Color(engine::Color color) {
    // On a button this colours the picture behind the label; the label's own colour is set through
    // TextColor.
    if (kind == Kind::Text) return On<UiText>([=](UiText& t) { t.color = color; });
    return On<UiImage>([=](UiImage& i) { i.color = color; });
}
UiBlueprint& UiBlueprint::Slice(UiBorders borders, float pixelsPerUnit) {
    return On<UiImage>([=](UiImage& i) {
        i.slice = borders;
        i.pixelsPerUnit = pixelsPerUnit;
    });
}
UiBlueprint& UiBlueprint::PreserveAspect(bool on) {
    return On<UiImage>([=](UiImage& i) { i.preserveAspect = on; });
}

namespace {
// Routes a text setting by kind. A button's text sits on a child object that does not exist yet
// while the ordinary setters run, so its settings wait in a list of their own.
template <class F>
void ForText(UiBlueprint::Kind kind, std::vector<std::function<void(SceneObject&)>>& setters,
             std::vector<std::function<void(UiText&)>>& labelSetters, F set) {
    if (kind == UiBlueprint::Kind::Button) {
        labelSetters.push_back(set);
        return;
    }
    setters.push_back([set](SceneObject& o) {
        if (auto* t = o.GetComponent<UiText>()) set(*t);
    });
}
} // namespace

UiBlueprint& UiBlueprint::FontSize(float size) {
    ForText(kind, setters, labelSetters, [=](UiText& t) { t.fontSize = size; });
    return *this;
}
UiBlueprint& UiBlueprint::Bold(bool on) {
    ForText(kind, setters, labelSetters, [=](UiText& t) { t.bold = on; });
    return *this;
}
UiBlueprint& UiBlueprint::TextColor(engine::Color color) {
    ForText(kind, setters, labelSetters, [=](UiText& t) { t.color = color; });
    return *this;
}
UiBlueprint& UiBlueprint::Align(TextAlign align, TextVerticalAlign vertical) {
    ForText(kind, setters, labelSetters, [=](UiText& t) {
        t.align = align;
        t.verticalAlign = vertical;
    });
    return *this;
}
UiBlueprint& UiBlueprint::Wrap(bool on) {
    ForText(kind, setters, labelSetters, [=](UiText& t) { t.wrap = on; });
    return *this;
}
UiBlueprint& UiBlueprint::BestFit(float minSize, float maxSize) {
    ForText(kind, setters, labelSetters, [=](UiText& t) {
        t.bestFit = true;
        t.minFontSize = minSize;
        t.maxFontSize = maxSize;
    });
    return *this;
}

UiBlueprint& UiBlueprint::OnClick(std::function<void()> handler) {
    // The handler stays in the closure and is not moved out, so every Build can hook it to the
    // button it has just made.
    return On<UiButton>([handler = std::move(handler)](UiButton& b) { b.Click.Add(&b, handler); });
}

UiBlueprint& UiBlueprint::Child(UiBlueprint child) {
    // The child is held by value: changing the blueprint it was copied from afterwards has no
    // effect here.
    children.push_back(std::move(child));
    return *this;
}

UiBlueprint& UiBlueprint::Children(std::vector<UiBlueprint> more) {
    for (auto& c : more) children.push_back(std::move(c));
    return *this;
}

SceneObject& UiBlueprint::Build(Scene& scene, SceneObject* parent) const {
    SceneObject& object = scene.CreateObject(name, tag, parent);
    // The widget must be in place before the setters run, since they find it through GetComponent.
    switch (kind) {
    case Kind::Element: object.AddComponent<UiElement>(); break;
    case Kind::Image: object.AddComponent<UiImage>(); break;
    case Kind::Text: object.AddComponent<UiText>(); break;
    case Kind::Button: object.AddComponent<UiButton>(); break;
    }
    // A component from Add can be reached only by With or Bind calls chained after it. Bind writes
    // through a reference taken when it was chained, so that pointer variable must still exist
    // now.
    for (const auto& set : setters) set(object);
    // The label is created before the declared children, so at equal sorting order they are drawn
    // over it.
    if (hasLabel) {
        auto& text = scene.CreateObject("Label", "", &object).AddComponent<UiText>();
        text.text = label;
        for (const auto& set : labelSetters) set(text);
    }
    for (const auto& child : children) child.Build(scene, &object);
    // Done last, so the whole subtree is created and configured while this object is still active.
    if (!active) object.SetActive(false);
    return object;
}

} // namespace engine
