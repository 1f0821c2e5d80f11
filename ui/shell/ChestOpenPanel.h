// ChestOpenPanel: the chest opening on screen (the "ChestOpen" root). On each new opening the box grows in,
// the closed chest shakes, opens, and the reward grows out of it; the accept button ends it. The key frames
// call the sprite swapper: SetClosed at the start, SetOpen when the lid comes off.
#pragma once
#include "engine/Component.h"

class ChestOpenSpriteSwapper;
namespace engine {
class SceneObject;
class UiButton;
class UiElement;
class UiText;
} // namespace engine

class ChestOpenPanel : public engine::Component {
public:
    // Key frames of the "Open" animation, in seconds from its start.
    static constexpr float GrowEnd = 0.25f;
    static constexpr float ShakeEnd = 0.85f;
    static constexpr float OpenAt = 0.9f;
    static constexpr float RewardEnd = 1.2f;

    engine::SceneObject* panel = nullptr;
    engine::UiElement* box = nullptr;
    engine::UiElement* chest = nullptr;
    engine::UiElement* reward = nullptr;
    engine::UiText* rewardText = nullptr;
    engine::UiButton* acceptButton = nullptr;
    ChestOpenSpriteSwapper* mainSwapper = nullptr;

    void OnCreate() override;
    void LateUpdate() override;
    // Seconds into the running opening (negative when none shows).
    float Time() const { return time; }
    // Jumps the animation to a moment (screenshots of its stages).
    void Seek(float seconds);

private:
    void Apply();
    int seenOpenings = 0;
    float time = -1.0f;
    bool opened = false;
};
