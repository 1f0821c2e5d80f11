// A toggle: a button that flips `isOn` on every click, shows its check mark while on, and reports changes.
#pragma once
#include "core/Event.h"
#include "engine/ui/UiButton.h"

namespace engine {

class UiToggle : public UiButton {
public:
    // Shown while on (usually a check-mark image child); may be none.
    UiElement* checkMark = nullptr;
    Event<bool> ValueChanged;

    bool IsOn() const { return isOn; }
    // Sets the state; `notify` raises ValueChanged when it changed.
    void SetIsOn(bool on, bool notify = true);

    void OnCreate() override;
    void OnPointerUp(const UiPointer& pointer, const UiNode& node, bool over) override;
    std::size_t LookKey() const override;
    std::string Describe() const override;

private:
    bool isOn = false;
};

} // namespace engine
