/*
 * Pointer events keep track of one finger and whether it is still over the button, and the look
 * and the click follow from that. Going down claims the button, moving updates the over flag, and
 * going up or cancelling lets go. A later finger going down takes the press over, and events from
 * other fingers are ignored.
 */
#include "engine/ui/UiButton.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiHash.h"
#include "engine/ui/UiSystem.h"

namespace engine {

TextureId UiButton::CurrentTexture() const {
    // Disabled wins over pressed, and a state without its own picture falls through to the next.
    if (Disabled() && disabledTexture) return disabledTexture;
    if (Pressed() && pressedTexture) return pressedTexture;
    return texture;
}

Color UiButton::CurrentColor() const {
    if (Disabled()) return Multiply(color, disabledTint);
    if (Pressed()) return Multiply(color, pressedTint);
    return color;
}

void UiButton::OnPointerDown(const UiPointer& pointer, const UiNode&) {
    pressedBy = pointer.fingerId;
    pressedOver = true;
}

void UiButton::OnPointerMove(const UiPointer& pointer, const UiNode& node) {
    if (pointer.fingerId == pressedBy) pressedOver = Ui::PressReaches(node, *this, pointer.position);
}

void UiButton::OnPointerUp(const UiPointer& pointer, const UiNode&, bool over) {
    if (pointer.fingerId != pressedBy) return;
    // Released before the checks below, so a press that does not click still ends.
    pressedBy = NoFinger;
    pressedOver = false;
    if (!over || Disabled()) return;
    // Handlers may change the scene, so they run once the frame's presses are routed.
    Ui::AfterInput(Object().Ref(), [this] { Click.Raise(); });
}

void UiButton::OnPointerCancel() {
    pressedBy = NoFinger;
    pressedOver = false;
}

std::size_t UiButton::LookKey() const {
    UiHash h;
    h.Add(UiImage::LookKey()).Add(Pressed()).Add(Disabled());
    return h.value;
}

std::string UiButton::Describe() const { return Disabled() ? "button (disabled)" : "button"; }

} // namespace engine
