/*
 * Keeps a toggle's state, check mark and event in step by sending both creation and clicks through
 * SetIsOn.
 */
#include "engine/ui/UiToggle.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiHash.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void UiToggle::SetIsOn(bool on, bool notify) {
    const bool was = isOn;
    // Stored before the event is raised, so a handler asking IsOn gets the new value.
    isOn = on;
    if (checkMark && checkMark->Attached()) checkMark->Object().SetActive(on);
    if (notify && was != on) ValueChanged.Raise(on);
}

// Matches the check mark to the starting state without raising ValueChanged.
void UiToggle::OnCreate() { SetIsOn(isOn, false); }

void UiToggle::OnPointerUp(const UiPointer& pointer, const UiNode& node, bool over) {
    // Flipped before the click handlers run, so they read the new state.
    if (over && Pressed() && !Disabled()) Ui::AfterInput(Object().Ref(), [this] { SetIsOn(!isOn); });
    UiButton::OnPointerUp(pointer, node, over);
}

std::size_t UiToggle::LookKey() const { return UiHash{}.Add(UiButton::LookKey()).Add(isOn).value; }

std::string UiToggle::Describe() const {
    return std::string(isOn ? "toggle (on)" : "toggle (off)") + (Disabled() ? " (disabled)" : "");
}

} // namespace engine
