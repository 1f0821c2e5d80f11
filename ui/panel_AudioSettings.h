// panel_AudioSettings: the settings dialog's sound part: the mute toggle and the master, effects and music
// sliders, bound to the player's audio settings.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "ui/CallbackIntSlider.h"

namespace engine {
class Scene;
class SceneObject;
class UiSlider;
class UiToggle;
} // namespace engine

class panel_AudioSettings : public engine::Component {
public:
    // The toggle's state and its change callback (the widget shows `isOn`).
    struct Toggle {
        bool isOn = false;
        std::function<void(bool)> onValueChanged;
        void Set(bool value) {
            isOn = value;
            if (onValueChanged) onValueChanged(value);
        }
        void SetIsOnWithoutNotify(bool value) { isOn = value; }
    };

    Toggle muteToggle;
    CallbackIntSlider masterSlider;
    CallbackIntSlider effectsSlider;
    CallbackIntSlider musicSlider;
    std::int32_t sliderSteps = 10;

    // The widgets showing them (none without a built panel).
    engine::UiToggle* muteToggleWidget = nullptr;
    engine::UiSlider* masterSliderWidget = nullptr;
    engine::UiSlider* effectsSliderWidget = nullptr;
    engine::UiSlider* musicSliderWidget = nullptr;

    // The sound controls as widgets under `parent` (an 840 x 600 group "AudioSettings": a title, the mute
    // toggle, and the three labelled sliders), bound to a panel component on the group. The settings dialog
    // builds it into its box and calls Refresh each time it shows.
    static panel_AudioSettings& Build(engine::Scene& scene, engine::SceneObject* parent);

    void OnFirstFrame() override { Connect(); }
    void OnDestroy() override;
    // Sliders set the matching preference (clamped to [0, 1]); the toggle sets the mute state.
    void Connect();
    // Shows the stored settings: each slider at its step, the toggle without raising its callback (widgets too).
    void Refresh();

    // The step shown for a preference: steps × preference in single precision, taken to the nearest integer
    // with halves to the even neighbour (10 × 0.25 shows 2; 10 × 0.35f is 3.5 in single precision and shows
    // 4).
    static std::int32_t StepFor(float preference, std::int32_t steps);
};
