/*
 * Describes a tree of UI objects as plain data and creates it in a scene on request. The chained
 * methods mostly record small functions that hold their arguments by value; no object exists until
 * Build makes one, adds the component for its kind and runs those functions on it. A button's text
 * settings are kept in a separate list, because they apply to a label object that Build creates
 * later. Build is const and leaves the recorded settings in place.
 */
#include "engine/ui/UiSpec.h"

namespace engine {

UiSpec UiSpec::Text(std::string name, std::string text) {
    UiSpec spec(Kind::Text, std::move(name));
    // The setter owns the string and copies it into the component, so the setter still holds the
    // text after it has run.
    spec.With<UiText>([text = std::move(text)](UiText& t) { t.text = text; });
    return spec;
}

UiSpec UiSpec::Button(std::string name, std::string label) {
    UiSpec spec(Kind::Button, std::move(name));
    // Read before the label is moved away. An empty label creates no text object, and text
    // settings recorded for such a button are then never run.
    spec.hasLabel = !label.empty();
    spec.label = std::move(label);
    return spec;
}

UiSpec& UiSpec::Box(Vec2 anchor, Vec2 size, Vec2 offset) {
    return On<UiElement>([=](UiElement& e) { e.SetBox(anchor, size, offset); });
}
UiSpec& UiSpec::Fill(float margin) {
    return On<UiElement>([=](UiElement& e) { e.Fill(margin); });
}
UiSpec& UiSpec::Anchors(Vec2 min, Vec2 max, Vec2 offsetMin, Vec2 offsetMax) {
    return On<UiElement>([=](UiElement& e) {
        e.anchorMin = min;
        e.anchorMax = max;
        e.offsetMin = offsetMin;
        e.offsetMax = offsetMax;
    });
}
UiSpec& UiSpec::Pivot(Vec2 pivot) {
    // Before the box: later Box calls place the rectangle about this pivot.
    setters.insert(setters.begin(), [=](SceneObject& o) {
        if (auto* e = o.GetComponent<UiElement>()) e->pivot = pivot;
    });
    return *this;
}
UiSpec& UiSpec::Scale(Vec2 scale) {
    return On<UiElement>([=](UiElement& e) { e.localScale = scale; });
}
UiSpec& UiSpec::Rotation(float degrees) {
    return On<UiElement>([=](UiElement& e) { e.rotation = degrees; });
}
UiSpec& UiSpec::Alpha(float alpha) {
    return On<UiElement>([=](UiElement& e) { e.alpha = alpha; });
}
UiSpec& UiSpec::Sorting(int order) {
    return On<UiElement>([=](UiElement& e) { e.sortingOrder = order; });
}
UiSpec& UiSpec::Raycast(bool on) {
    return On<UiElement>([=](UiElement& e) { e.raycastTarget = on; });
}
UiSpec& UiSpec::Interactable(bool on) {
    return On<UiElement>([=](UiElement& e) { e.interactable = on; });
}
UiSpec& UiSpec::Clip(bool on) {
    return On<UiElement>([=](UiElement& e) { e.clipChildren = on; });
}
UiSpec& UiSpec::Active(bool on) {
    // Only noted here; Build applies it after the whole subtree exists.
    active = on;
    return *this;
}
UiSpec& UiSpec::Tag(std::string value) {
    tag = std::move(value);
    return *this;
}

UiSpec& UiSpec::Texture(TextureId texture) {
    return On<UiImage>([=](UiImage& i) { i.texture = texture; });
}
UiSpec& UiSpec::Source(Rect source) {
    return On<UiImage>([=](UiImage& i) { i.source = source; });
}
UiSpec& UiSpec::Color(engine::Color color) {
    // The kind decides at the time of the call: a text spec colours its text, and other kinds
    // colour their image. A button's label is coloured through TextColor instead.
    if (kind == Kind::Text) return On<UiText>([=](UiText& t) { t.color = color; });
    return On<UiImage>([=](UiImage& i) { i.color = color; });
}
UiSpec& UiSpec::Slice(UiBorders borders, float pixelsPerUnit) {
    return On<UiImage>([=](UiImage& i) {
        i.slice = borders;
        // This scale also divides the image's preferred size, so it affects layout as well as
        // border widths.
        i.pixelsPerUnit = pixelsPerUnit;
    });
}
UiSpec& UiSpec::PreserveAspect(bool on) {
    return On<UiImage>([=](UiImage& i) { i.preserveAspect = on; });
}

namespace {
// Sends a text setting to the right list. A button has its text on a child object, so the setting
// waits in labelSetters; for other kinds it runs on the object itself and does nothing if there is
// no UiText there.
template <class F>
void ForText(UiSpec::Kind kind, std::vector<std::function<void(SceneObject&)>>& setters,
             std::vector<std::function<void(UiText&)>>& labelSetters, F set) {
    if (kind == UiSpec::Kind::Button) {
        labelSetters.push_back(set);
        return;
    }
    setters.push_back([set](SceneObject& o) {
        if (auto* t = o.GetComponent<UiText>()) set(*t);
    });
}
} // namespace

UiSpec& UiSpec::FontSize(float size) {
    ForText(kind, setters, labelSetters, [=](UiText& t) { t.fontSize = size; });
    return *this;
}
UiSpec& UiSpec::Bold(bool on) {
    ForText(kind, setters, labelSetters, [=](UiText& t) { t.bold = on; });
    return *this;
}
UiSpec& UiSpec::TextColor(engine::Color color) {
    ForText(kind, setters, labelSetters, [=](UiText& t) { t.color = color; });
    return *this;
}
UiSpec& UiSpec::Align(TextAlign align, TextVerticalAlign vertical) {
    ForText(kind, setters, labelSetters, [=](UiText& t) {
        t.align = align;
        t.verticalAlign = vertical;
    });
    return *this;
}
UiSpec& UiSpec::Wrap(bool on) {
    ForText(kind, setters, labelSetters, [=](UiText& t) { t.wrap = on; });
    return *this;
}
UiSpec& UiSpec::BestFit(float minSize, float maxSize) {
    ForText(kind, setters, labelSetters, [=](UiText& t) {
        // Giving the limits also switches best fit on, so no separate call is needed.
        t.bestFit = true;
        t.minFontSize = minSize;
        t.maxFontSize = maxSize;
    });
    return *this;
}

UiSpec& UiSpec::OnClick(std::function<void()> handler) {
    // The handler is kept by value, but whatever it captured by reference must still be alive when
    // the button is clicked.
    return On<UiButton>([handler = std::move(handler)](UiButton& b) { b.Click.Add(&b, handler); });
}

UiSpec& UiSpec::Child(UiSpec child) {
    // The child is taken by value, so changing the caller's own copy afterwards does not alter
    // this spec.
    children.push_back(std::move(child));
    return *this;
}

UiSpec& UiSpec::Children(std::vector<UiSpec> more) {
    // Appends after children already recorded; Build creates them in this list's order.
    for (auto& c : more) children.push_back(std::move(c));
    return *this;
}

SceneObject& UiSpec::Build(Scene& scene, SceneObject* parent) const {
    SceneObject& object = scene.CreateObject(name, tag, parent);
    switch (kind) {
    case Kind::Element: object.AddComponent<UiElement>(); break;
    case Kind::Image: object.AddComponent<UiImage>(); break;
    case Kind::Text: object.AddComponent<UiText>(); break;
    case Kind::Button: object.AddComponent<UiButton>(); break;
    }
    // Runs after the component is added, because setters look it up on the object and would
    // otherwise find nothing.
    for (const auto& set : setters) set(object);
    if (hasLabel) {
        auto& text = scene.CreateObject("Label", "", &object).AddComponent<UiText>();
        // The text is set first, so a label setter that touches it has the last word.
        text.text = label;
        for (const auto& set : labelSetters) set(text);
    }
    // Each child builds its own subtree under this object, so parents exist before their children.
    for (const auto& child : children) child.Build(scene, &object);
    // Done last, so the components, label and children are all attached while the object is still
    // active.
    if (!active) object.SetActive(false);
    return object;
}

} // namespace engine
