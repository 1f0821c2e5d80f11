// ShellLook: how the shell's panels look, in one place: the palette and the few building blocks every
// message is made of (a dimmed blocker, a message box with its shadow, a title, a message, action buttons).
#pragma once
#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/ui/UiBlueprint.h"
#include "engine/ui/UiButton.h"

namespace ShellLook {

constexpr engine::Color Ink{52, 46, 38, 255};
constexpr engine::Color SoftInk{112, 100, 84, 255};
constexpr engine::Color Paper{250, 243, 228, 255};
constexpr engine::Color PaperShade{236, 224, 200, 255};
constexpr engine::Color Bar{22, 60, 78, 244};
constexpr engine::Color BarEdge{92, 152, 170, 255};
constexpr engine::Color Tab{38, 94, 114, 255};
constexpr engine::Color TabText{250, 243, 228, 255};
constexpr engine::Color BadgeRed{214, 69, 65, 255};
constexpr engine::Color Later{150, 136, 116, 255};

// The full-screen blocker of a message: takes every press; its dim follows the message's size.
engine::UiBlueprint Blocker(std::string name);
// A message box of `size` canvas units, centred: its shadow and paper face come first, `content` on top.
engine::UiBlueprint MessageBox(Vec2 size);
// The title along the top of a box `width` wide.
engine::UiBlueprint Title(std::string text, float width);
// A wrapped message text centred at `y` units from the box's centre.
engine::UiBlueprint Message(std::string name, std::string text, Vec2 size, float y, float fontSize = 42.0f);
// Button art by role.
inline const char* const Accept = "button/green";
inline const char* const Danger = "button/red";
inline const char* const Quiet = "button/gray";
inline const char* const Plain = "button/default";

// A button of the art (`Accept`, `Danger`, ...) with a white bold label; `anchorX` is its centre as a fraction
// of the box's width, `y` units above the box's bottom.
engine::UiBlueprint ActionButton(std::string name, std::string label, const std::string& art, float anchorX, float y,
                                 std::function<void()> onClick, Vec2 size = {360, 132});
// Gives a built button its art, pressed picture and disabled look.
void StyleButton(engine::UiButton& button, const std::string& art);
// A thin rule across the box at `y` units from its top.
engine::UiBlueprint Rule(std::string name, float y, float width);

} // namespace ShellLook
