/*
 * Places interface elements on the screen and turns the frame's touches into button clicks.
 * Rectangles are worked out on demand from the anchors and offsets, up through the parent elements
 * to the screen, so nothing has to be laid out beforehand. A press is remembered in the button's
 * pressedBy from the frame it begins to the frame it ends.
 */
#include "engine/Ui.h"

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Screen.h"

namespace engine {

namespace {
// The nearest ancestor that has an element; objects without one in between are passed over, so
// they don't affect the layout.
const UiElement* ParentElement(const UiElement& element) {
    for (SceneObject* p = element.Object().Parent(); p; p = p->Parent())
        if (const auto* e = p->GetComponent<UiElement>()) return e;
    return nullptr;
}
} // namespace

// Both anchors are the same point, so the size does not depend on the parent: size 100 with offset
// 0 gives offsets -50 and 50 around the anchor.
void UiElement::SetBox(Vec2 anchor, Vec2 size, Vec2 offset) {
    anchorMin = anchor;
    anchorMax = anchor;
    offsetMin = {offset.x - size.x * 0.5f, offset.y - size.y * 0.5f};
    offsetMax = {offset.x + size.x * 0.5f, offset.y + size.y * 0.5f};
}

void UiElement::Fill(float margin) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    offsetMin = {margin, margin};
    offsetMax = {-margin, -margin};
}

Rect UiElement::ScreenRect() const {
    Rect parent{0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (Attached())
        if (const UiElement* p = ParentElement(*this)) parent = p->ScreenRect();
    // Anchors are fractions of the parent and offsets are added in pixels. In a parent at 0 with
    // width 540, anchors of 0.5 and offsets of -50 and 50 give 220 to 320.
    const float x0 = parent.x + parent.width * anchorMin.x + offsetMin.x;
    const float y0 = parent.y + parent.height * anchorMin.y + offsetMin.y;
    const float x1 = parent.x + parent.width * anchorMax.x + offsetMax.x;
    const float y1 = parent.y + parent.height * anchorMax.y + offsetMax.y;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Ui::IsPointerOverInterface(Vec2 screen) {
    Scene* scene = SceneLoader::Current();
    if (!scene) return false;
    for (UiElement* e : scene->FindActiveComponents<UiElement>())
        if (e->raycastTarget && e->IsActiveAndEnabled() && e->ScreenRect().Contains(screen)) return true;
    return false;
}

// Looks only among the current frame's touches, so an unknown finger id is over nothing.
bool Ui::IsPointerOverInterface(int fingerId) {
    for (const Touch& t : Input::Touches())
        if (t.fingerId == fingerId) return IsPointerOverInterface(t.position);
    return false;
}

void Ui::ProcessInput() {
    Scene* scene = SceneLoader::Current();
    if (!scene) return;
    auto buttons = scene->FindActiveComponents<UiButton>();
    std::vector<UiButton*> clicked;
    for (const Touch& t : Input::Touches()) {
        if (t.phase == TouchPhase::Began) {
            // The topmost button under the finger takes the press.
            for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
                UiButton* b = *it;
                // A negative pressedBy means no finger holds the button, so a second finger cannot
                // take it over and falls through to a button below.
                if (b->interactable && b->pressedBy < 0 && b->IsActiveAndEnabled() &&
                    b->ScreenRect().Contains(t.position)) {
                    b->pressedBy = t.fingerId;
                    break;
                }
            }
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            for (UiButton* b : buttons) {
                if (b->pressedBy != t.fingerId) continue;
                // Let go before the checks, so a canceled touch or a release outside the button
                // frees it without a click.
                b->pressedBy = -1;
                if (t.phase == TouchPhase::Ended && b->interactable && b->IsActiveAndEnabled() &&
                    b->ScreenRect().Contains(t.position))
                    clicked.push_back(b);
            }
        }
    }
    // Handlers may change the scene, so they run after the walk over the touches.
    for (UiButton* b : clicked) b->Click.Raise();
}

} // namespace engine
