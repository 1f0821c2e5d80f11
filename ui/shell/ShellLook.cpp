/*
 * Assembles blueprints for the shell's messages from smaller ones: Label underlies Title and
 * Message, and TitledBox puts a Title into a MessageBox. Pictures are chosen by callbacks attached
 * with With, which receive the actual image or button. ShowPicture and StyleButton try the named
 * art first and fall back to the drawn rounded tile.
 */
#include "ui/shell/ShellLook.h"

#include "ui/shell/InterfaceArt.h"
#include "ui/shell/ShellArt.h"

namespace ShellLook {

using engine::UiBlueprint;

// It starts inactive and with zero alpha, so whoever shows the message must activate it and raise
// the dim.
UiBlueprint Blocker(std::string name) {
    return UiBlueprint::Image(std::move(name)).Fill().Color({8, 20, 28, 0}).Raycast().Active(false);
}

// The shadow reaches ShadowSpread past the box on each side and is shifted 10 units down. It is
// added before the face so that the face covers its middle.
UiBlueprint MessageBox(Vec2 size) {
    const float spread = ShellArt::ShadowSpread;
    return UiBlueprint::Group("Box")
        .Box({0.5f, 0.5f}, size)
        .Child(UiBlueprint::Image("Shadow")
                   .Anchors({0, 0}, {1, 1}, {-spread, -spread - 10}, {spread, spread - 10})
                   .Texture(ShellArt::Shadow())
                   .Slice(ShellArt::ShadowBorders())
                   .Color({0, 0, 0, 255}))
        .Child(UiBlueprint::Image("Face").Fill().With<engine::UiImage>(
            [](engine::UiImage& face) { ShowPicture(face, "panel", Paper); }));
}

UiBlueprint Label(std::string name, std::string text, float size, bool bold) {
    return std::move(UiBlueprint::Text(std::move(name), std::move(text)).FontSize(size).Bold(bold).TextColor(Ink));
}

// The text stays on one line and shrinks from 60 to no less than 36 to fit, with 40 units left
// free on either side.
UiBlueprint Title(std::string text, float width) {
    return std::move(Label("Title", std::move(text), 60, true)
                         .Box({0.5f, 1.0f}, {width - 80, 110}, {0, -86})
                         .BestFit(36, 60)
                         .Wrap(false));
}

UiBlueprint Message(std::string name, std::string text, Vec2 size, float y, float fontSize) {
    return std::move(Label(std::move(name), std::move(text), fontSize).Box({0.5f, 0.5f}, size, {0, y}).Wrap(true));
}

UiBlueprint ActionLabel(UiBlueprint button) {
    return std::move(button.FontSize(46).Bold().TextColor(engine::Color::White()));
}

void ShowPicture(engine::UiImage& image, const std::string& art, engine::Color fallback) {
    if (InterfaceArt::Apply(image, art)) {
        // White leaves the art's own colours untinted.
        image.color = engine::Color::White();
        return;
    }
    image.texture = ShellArt::Rounded();
    image.slice = ShellArt::RoundedBorders();
    image.color = fallback;
}

void StyleButton(engine::UiButton& button, const std::string& art) {
    if (!InterfaceArt::Apply(button, art)) {
        button.texture = ShellArt::Rounded();
        button.slice = ShellArt::RoundedBorders();
        // Without art the button keeps the colour it already had and gets no pressed or disabled
        // picture.
        return;
    }
    button.color = engine::Color::White();
    button.pressedTexture = InterfaceArt::Texture(art + "/pressed");
    button.disabledTexture = InterfaceArt::Texture("button/gray");
}

UiBlueprint ActionButton(std::string name, std::string label, const std::string& art, float anchorX, float y,
                         std::function<void()> onClick, Vec2 size) {
    // The offset places the button's centre, so half the height is added: y 56 with height 132
    // puts the centre at 122. The callback holds its own copy of `art`, since the blueprint
    // outlives the caller's reference.
    return std::move(ActionLabel(UiBlueprint::Button(std::move(name), std::move(label))
                                     .Box({anchorX, 0.0f}, size, {0, y + size.y * 0.5f})
                                     .With<engine::UiButton>([art](engine::UiButton& b) { StyleButton(b, art); }))
                         .OnClick(std::move(onClick)));
}

UiBlueprint TitledBox(Vec2 size, std::string title, engine::UiText** boundTitle) {
    UiBlueprint titleText = Title(std::move(title), size.x);
    // Bound before the title is moved into the box.
    if (boundTitle) titleText.Bind(*boundTitle);
    return std::move(MessageBox(size).Child(std::move(titleText)));
}

namespace {
UiBlueprint AnswerButton(Answer answer, float anchorX) {
    UiBlueprint button = ActionButton(std::move(answer.name), std::move(answer.label), answer.art, anchorX, 56,
                                      std::move(answer.onClick));
    if (answer.bound) button.Bind(*answer.bound);
    return button;
}
} // namespace

// The centres mirror each other about the middle. In a box 900 wide they lie at 243 and 657, which
// leaves 54 units between two buttons of the default width 360.
UiBlueprint& AddAnswers(UiBlueprint& box, Answer left, Answer right) {
    return box.Child(AnswerButton(std::move(left), 0.27f)).Child(AnswerButton(std::move(right), 0.73f));
}

UiBlueprint Rule(std::string name, float y, float width) {
    return UiBlueprint::Image(std::move(name)).Box({0.5f, 1.0f}, {width - 120, 4}, {0, -y}).Color(PaperShade);
}

} // namespace ShellLook
