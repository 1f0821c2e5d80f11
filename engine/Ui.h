// Interface elements in screen space: rectangles with anchors, images, texts, buttons, and the pointer query.
#pragma once
#include <string>

#include "core/Event.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {

// A rectangle relative to the nearest parent element (or the screen): the anchors are fractions of the
// parent's rectangle, the offsets pixels added to the anchored corners. Drawn in scene order, parents
// first, after the world; `sortingOrder` orders whole elements (ascending, ties in scene order).
class UiElement : public Component {
public:
    Vec2 anchorMin{0.0f, 0.0f};
    Vec2 anchorMax{1.0f, 1.0f};
    Vec2 offsetMin{0.0f, 0.0f};
    Vec2 offsetMax{0.0f, 0.0f};
    int sortingOrder = 0;
    // Counts for "the pointer is over the interface" and receives presses.
    bool raycastTarget = false;

    // Places a box of `size` pixels with its centre at `anchor` (fractions of the parent) moved by `offset`.
    void SetBox(Vec2 anchor, Vec2 size, Vec2 offset = {});
    // Fills the parent, inset by `margin` pixels.
    void Fill(float margin = 0.0f);

    Rect ScreenRect() const;
};

class UiImage : public UiElement {
public:
    TextureId texture = 0; // none: the rectangle is filled with `color`
    Rect source{};         // empty: the whole texture
    Color color = Color::White();
    float rotation = 0.0f; // degrees, counter-clockwise
};

enum class TextVerticalAlign { Top, Middle, Bottom };

// Text inside its rectangle; "\n" breaks lines and long lines wrap at blanks.
class UiText : public UiElement {
public:
    std::string text;
    float fontSize = 24.0f;
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    // Keep only the last lines that fit (a scrolling log), instead of the first.
    bool keepLastLines = false;
};

// A pressed-and-released image: a press that begins and ends on it raises Click (once per press).
class UiButton : public UiImage {
public:
    UiButton() { raycastTarget = true; }
    bool interactable = true;
    Event<> Click;

    bool Pressed() const { return pressedBy >= 0; }

private:
    friend class Ui;
    int pressedBy = -1; // finger id holding it
};

class Ui {
public:
    // Whether a screen point lies on an active element that takes the pointer.
    static bool IsPointerOverInterface(Vec2 screen);
    // Whether the finger's current touch lies on the interface.
    static bool IsPointerOverInterface(int fingerId);

    // Frame loop side: presses and releases of the frame's touches reach the buttons.
    static void ProcessInput();
};

} // namespace engine
