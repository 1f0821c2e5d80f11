// The look shared by the game menus that open from the main tabs: a rounded sheet standing on the tab bar
// with a title and a close button, cards inside it, and the green action button.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiBlueprint.h"
#include "engine/ui/UiSlider.h"
#include "ui/Palette.h"
#include "ui/shell/ShellLook.h"

namespace MenuSheet {

// Canvas units left free at the bottom of the screen for the main tabs.
constexpr float TabBarHeight = 250.0f;
constexpr float Margin = 24.0f;
using ShellLook::Ink;
using ShellLook::SoftInk;

// The sheet of `height` units from the tab bar up, named `name`, with `title` and a close button that runs
// `close`; `content` goes into its "Content" group (inset below the title).
engine::UiBlueprint Sheet(const std::string& name, const std::string& title, float height, std::function<void()> close,
                          std::vector<engine::UiBlueprint> content);
// The blueprint drawn with the interface art of that name (9-slice where the art has borders), white-tinted.
engine::UiBlueprint Art(engine::UiBlueprint blueprint, const std::string& art);
// A lighter rounded card (rows, entries).
engine::UiBlueprint Card(const std::string& name);
// The rounded action button in the designer's green (or `color`), with a bold label.
engine::UiBlueprint ActionButton(const std::string& name, const std::string& label);
// A whole-number slider with its fill and round handle, placed by anchors and offsets under `parent`.
engine::UiSlider& AddSlider(engine::Scene& scene, engine::SceneObject& parent, const std::string& name, Vec2 anchorMin,
                            Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax);
// A line of text in the sheet's ink.
using ShellLook::Label;

} // namespace MenuSheet
