// A button: an image that a press which begins and ends on it clicks (once per press), with a normal,
// pressed and disabled look.
#pragma once
#include "core/Event.h"
#include "engine/ui/UiImage.h"

namespace engine {

class UiButton : public UiImage {
public:
    UiButton() { raycastTarget = true; }

    // Pictures for the states (none: `texture`), and tints multiplied into `color`.
    TextureId pressedTexture = 0;
    TextureId disabledTexture = 0;
    Color pressedTint{200, 200, 200, 255};
    Color disabledTint{150, 150, 150, 200};

    Event<> Click;

    // Held by a finger that is still over it.
    bool Pressed() const { return pressedBy != NoFinger && pressedOver; }
    // Interactable itself and in every parent group (as of the last layout).
    bool Disabled() const { return !interactable || !groupInteractable; }

    TextureId CurrentTexture() const override;
    Color CurrentColor() const override;
    void OnLayout(UiLayoutContext&, const UiNode& node) override { groupInteractable = node.interactable; }
    bool TakesPress() const override { return true; }
    void OnPointerDown(const UiPointer& pointer, const UiNode&) override;
    void OnPointerMove(const UiPointer& pointer, const UiNode& node) override;
    void OnPointerUp(const UiPointer& pointer, const UiNode& node, bool over) override;
    void OnPointerCancel() override;
    std::size_t LookKey() const override;
    std::string Describe() const override;

private:
    static constexpr int NoFinger = -1000000;
    int pressedBy = NoFinger;
    bool pressedOver = false;
    bool groupInteractable = true;
};

// Multiplies two colours channel by channel.
constexpr Color Multiply(Color a, Color b) {
    return {static_cast<std::uint8_t>(a.r * b.r / 255), static_cast<std::uint8_t>(a.g * b.g / 255),
            static_cast<std::uint8_t>(a.b * b.b / 255), static_cast<std::uint8_t>(a.a * b.a / 255)};
}

} // namespace engine
