// ShellLook: how the shell's panels look, in one place: the palette and the few building blocks every
// message is made of (a dimmed blocker, a message box with its shadow, a title, a message, action buttons).
#pragma once
#include <functional>
#include <string>

#include "engine/ui/UiBlueprint.h"
#include "engine/ui/UiButton.h"
#include "ui/Palette.h"

namespace ShellLook {

constexpr engine::Color Ink = Palette::Ink;
constexpr engine::Color SoftInk = Palette::SoftInk;
constexpr engine::Color Paper = Palette::Paper;
constexpr engine::Color PaperShade = Palette::PaperShade;
constexpr engine::Color Bar = Palette::DeepSea;
constexpr engine::Color BarEdge = Palette::SeaEdge;
constexpr engine::Color Tab = Palette::Sea;
constexpr engine::Color TabText = Palette::Paper;
constexpr engine::Color BadgeRed = Palette::Alert;
constexpr engine::Color Later = Palette::Faded;

// The full-screen blocker of a message: takes every press; its dim follows the message's size.
engine::UiBlueprint Blocker(std::string name);
// A message box of `size` canvas units, centred: its shadow and paper face come first, `content` on top.
engine::UiBlueprint MessageBox(Vec2 size);
// A line of text in the ink, `size` units high (bold when asked): the piece titles, messages and labels are
// made of.
engine::UiBlueprint Label(std::string name, std::string text, float size, bool bold = false);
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
// A message box with `title` along its top (the title's text kept in `*boundTitle` when given).
engine::UiBlueprint TitledBox(Vec2 size, std::string title, engine::UiText** boundTitle = nullptr);
// One answer of a question: an action button's name, label, art and touch (the button kept in `*bound` when
// given).
struct Answer {
    std::string name;
    std::string label;
    const char* art;
    std::function<void()> onClick;
    engine::UiButton** bound = nullptr;
};
// A question's two answers side by side along the bottom of `box`: the way back on the left, the way on on
// the right.
engine::UiBlueprint& AddAnswers(engine::UiBlueprint& box, Answer left, Answer right);
// A button's label as every action button wears it: white and bold.
engine::UiBlueprint ActionLabel(engine::UiBlueprint button);
// Gives a built image the named art in its own colours; without art of that name, a rounded tile in
// `fallback`.
void ShowPicture(engine::UiImage& image, const std::string& art, engine::Color fallback);
// Gives a built button its art, pressed picture and disabled look.
void StyleButton(engine::UiButton& button, const std::string& art);
// A thin rule across the box at `y` units from its top.
engine::UiBlueprint Rule(std::string name, float y, float width);

} // namespace ShellLook
