/*
 * Builds the sound settings and links three layers: widgets, logic sliders and stored preferences.
 * A moved widget passes its value to the logic object, whose callback, installed by Connect(),
 * stores the preference. Refresh() goes the other way, from the preferences through the logic
 * objects to the widgets. Build() calls neither of them, so the owner has to connect the panel
 * before changes are stored and refresh it before it shows the stored values.
 */
#include "ui/panel_AudioSettings.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioPlayerSettings.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiBlueprint.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "ui/Palette.h"
#include "ui/shell/ShellArt.h"

namespace {
const engine::Color Ink = Palette::Ink;
const engine::Color Track{200, 208, 214, 255};
const engine::Color Fill{70, 150, 90, 255};
const engine::Color Knob{45, 105, 65, 255};

} // namespace

panel_AudioSettings& panel_AudioSettings::Build(engine::Scene& scene, engine::SceneObject* parent) {
    using engine::UiBlueprint;
    // Filled by the Add callback while the blueprint is built, so it can be used only after
    // Build() below.
    panel_AudioSettings* panel = nullptr;
    UiBlueprint::Group("AudioSettings")
        .Box({0.5f, 0.5f}, {840, 600})
        .Add<panel_AudioSettings>([&](panel_AudioSettings& p) { panel = &p; })
        .Child(UiBlueprint::Text("Title", "Sound")
                   .Box({0.0f, 1.0f}, {400, 100}, {200, -60})
                   .FontSize(56)
                   .Bold()
                   .TextColor(Ink)
                   .Align(engine::TextAlign::Left))
        .Build(scene, parent);
    engine::SceneObject* group = &panel->Object();
    // The blueprint has no slider or toggle kind: those are made directly and placed like its boxes.
    auto slider = [&](const char* name, const char* label, float y) -> engine::UiSlider* {
        // `y` places the row from the group's top. The calls below use -190, -330 and -470, a step
        // of 140 for rows 130 high, which leaves 10 between them.
        auto& row = scene.CreateObject(std::string(name) + "Row", "", group);
        auto& rowBox = row.AddComponent<engine::UiElement>();
        rowBox.SetBox({0.5f, 1.0f}, {840, 130}, {0, y});
        UiBlueprint::Text("Label", label)
            .Box({0.0f, 0.5f}, {240, 100}, {120, 0})
            .FontSize(44)
            .TextColor(Ink)
            .Align(engine::TextAlign::Left)
            .Build(scene, &row);
        auto& trackObject = scene.CreateObject(name, "", &row);
        auto* widget = &trackObject.AddComponent<engine::UiSlider>();
        // Anchored to the row's right edge: the centre is at 840 - 310 = 530 and the track covers
        // 280 to 780, clear of the label, which ends at 240.
        widget->SetBox({1.0f, 0.5f}, {500, 40}, {-310, 0});
        widget->texture = ShellArt::Rounded();
        widget->slice = ShellArt::RoundedBorders();
        widget->pixelsPerUnit = 4.0f;
        widget->color = Track;
        widget->wholeNumbers = true;
        // The widget counts whole steps, not a volume. The handlers below turn a step into a
        // fraction.
        widget->maxValue = static_cast<float>(panel->sliderSteps);
        UiBlueprint::Image("Fill")
            .Anchors({0, 0}, {0.5f, 1})
            .Texture(ShellArt::Rounded())
            .Slice(ShellArt::RoundedBorders(), 4.0f)
            .Color(Fill)
            .Bind(widget->fill)
            .Build(scene, &trackObject);
        UiBlueprint::Image("Handle")
            .Box({0.5f, 0.5f}, {100, 100})
            .Texture(ShellArt::Circle())
            .Color(Knob)
            .Bind(widget->handle)
            .Build(scene, &trackObject);
        return widget;
    };
    engine::UiSlider* master = slider("MasterSlider", "Master", -190);
    engine::UiSlider* effects = slider("EffectsSlider", "Effects", -330);
    engine::UiSlider* music = slider("MusicSlider", "Music", -470);

    auto& muteObject = scene.CreateObject("MuteToggle", "", group);
    engine::UiToggle* mute = &muteObject.AddComponent<engine::UiToggle>();
    mute->SetBox({1.0f, 1.0f}, {120, 120}, {-100, -60});
    mute->texture = ShellArt::Rounded();
    mute->slice = ShellArt::RoundedBorders();
    mute->pixelsPerUnit = 2.0f;
    mute->color = Track;
    UiBlueprint::Image("Check")
        .Box({0.5f, 0.5f}, {70, 70})
        .Texture(ShellArt::Circle())
        .Color(Fill)
        .Bind(mute->checkMark)
        .Build(scene, &muteObject);
    UiBlueprint::Text("MuteLabel", "Mute")
        .Box({1.0f, 1.0f}, {200, 100}, {-280, -60})
        .FontSize(44)
        .TextColor(Ink)
        .Align(engine::TextAlign::Right)
        .Build(scene, group);

    // Kept so that Refresh() can write to the widgets and OnDestroy() can detach from them.
    panel->masterSliderWidget = master;
    panel->effectsSliderWidget = effects;
    panel->musicSliderWidget = music;
    panel->muteToggleWidget = mute;
    // The widgets drive the logic sliders, which set the preferences.
    const auto steps = [panel] { return static_cast<float>(std::max(panel->sliderSteps, 1)); };
    // A step becomes a fraction of the range: with 10 steps, 7 is passed on as 0.7. The step count
    // is read at each change, so a later sliderSteps applies without subscribing again, and the
    // lower limit of 1 prevents a division by zero.
    master->ValueChanged.Add(
        panel, [panel, steps](float v) { panel->masterSlider.SetSliderValue(v / steps()); }, 0);
    effects->ValueChanged.Add(
        panel, [panel, steps](float v) { panel->effectsSlider.SetSliderValue(v / steps()); }, 0);
    music->ValueChanged.Add(
        panel, [panel, steps](float v) { panel->musicSlider.SetSliderValue(v / steps()); }, 0);
    mute->ValueChanged.Add(
        panel, [panel](bool on) { panel->muteToggle.Set(on); }, 0);
    return *panel;
}

// The handlers capture the panel, so they have to go before it does. The pointers are null on a
// panel that was not made by Build(), and those are skipped.
void panel_AudioSettings::OnDestroy() {
    for (engine::UiSlider* widget : {masterSliderWidget, effectsSliderWidget, musicSliderWidget})
        if (widget) widget->ValueChanged.Remove(this);
    if (muteToggleWidget) muteToggleWidget->ValueChanged.Remove(this);
}

// Until this has run, moving a slider changes the logic value but no preference. Calling it again
// only replaces the callbacks.
void panel_AudioSettings::Connect() {
    masterSlider.onValueChanged = [](float v) {
        // The clamp keeps the stored volume within 0 to 1 whatever the slider reports; the other
        // two channels do the same.
        AudioPlayerSettings::SetMasterVolumePreferenceStatic(std::clamp(v, 0.0f, 1.0f));
    };
    effectsSlider.onValueChanged = [](float v) {
        AudioPlayerSettings::SetEffectsVolumePreferenceStatic(std::clamp(v, 0.0f, 1.0f));
    };
    musicSlider.onValueChanged = [](float v) {
        AudioPlayerSettings::SetMusicVolumePreferenceStatic(std::clamp(v, 0.0f, 1.0f));
    };
    muteToggle.onValueChanged = [](bool muted) { AudioPlayerSettings::SetIsMuted(muted); };
}

std::int32_t panel_AudioSettings::StepFor(float preference, std::int32_t steps) {
    // A float product, kept a float: in double 10 × 0.35f is 3.4999999 and would show 3.
    const float scaled = static_cast<float>(steps) * preference;
    // In the default rounding mode a half goes to the even step: 10 steps at 0.35 give 3.5 and
    // show 4, while 0.25 gives 2.5 and shows 2. The result is not clamped, so a preference above 1
    // yields a step beyond the maximum.
    return static_cast<std::int32_t>(std::nearbyint(scaled));
}

void panel_AudioSettings::Refresh() {
    // The range comes first, because the steps set below are computed for the current sliderSteps.
    for (CallbackIntSlider* slider : {&masterSlider, &effectsSlider, &musicSlider}) slider->SetMax(sliderSteps, true);
    // Set without notifying, since the value comes from the preference and need not be stored
    // again.
    muteToggle.SetIsOnWithoutNotify(AudioPlayerSettings::IsMuted());
    masterSlider.SetValue(StepFor(AudioPlayerSettings::MasterVolumePreference(), sliderSteps));
    effectsSlider.SetValue(StepFor(AudioPlayerSettings::EffectsVolumePreference(), sliderSteps));
    musicSlider.SetValue(StepFor(AudioPlayerSettings::MusicVolumePreference(), sliderSteps));
    if (muteToggleWidget) muteToggleWidget->SetIsOn(muteToggle.isOn, false);
    const std::pair<engine::UiSlider*, const CallbackIntSlider*> pairs[] = {
        {masterSliderWidget, &masterSlider}, {effectsSliderWidget, &effectsSlider}, {musicSliderWidget, &musicSlider}};
    // Each widget takes its value from its logic slider, not from the preference again, so both
    // show the same step. A panel without widgets still refreshes its logic.
    for (const auto& [widget, logic] : pairs) {
        if (!widget) continue;
        // The maximum is updated before the value, so that the value is set against the new range.
        widget->maxValue = static_cast<float>(sliderSteps);
        widget->SetValue(static_cast<float>(logic->setValue), false);
    }
}
