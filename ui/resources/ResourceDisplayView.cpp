/*
 * Builds the widgets of one resource display and later copies display state onto them. Blueprint
 * comes first: it describes the widgets and binds each one to a member pointer, which Show then
 * writes through. Show remembers the last icon name and alert state, so the texture lookup and the
 * blinker calls happen just on a change, while texts and tones are copied each time the display is
 * in use.
 */
#include "ui/resources/ResourceDisplayView.h"

#include "ui/ImageBlinker.h"
#include "ui/TextToneColor.h"
#include "ui/UiIcons.h"
#include "ui/shell/ShellArt.h"

using engine::UiBlueprint;

UiBlueprint ResourceDisplayView::Blueprint(const std::string& name, int slot, std::function<void()> onPress) {
    // Each slot takes a quarter of the row's width, so slot 2 spans 0.5 to 0.75; the offsets inset
    // it by 4 on each side.
    const float left = static_cast<float>(slot) / 4.0f;
    return UiBlueprint::Button(name)
        .Anchors({left, 0.0f}, {left + 0.25f, 1.0f}, {4, 4}, {-4, -4})
        .Color({255, 255, 255, 0})
        .OnClick(std::move(onPress))
        .Bind(button)
        .Children({
            UiBlueprint::Image("Icon").Box({0.0f, 0.5f}, {84, 84}, {50, 0}).PreserveAspect().Bind(icon),
            UiBlueprint::Image("Boost")
                .Box({0.0f, 0.5f}, {36, 36}, {82, 30})
                .Texture(ShellArt::Circle())
                .Color({64, 196, 236, 255})
                .Bind(boostIcon)
                .Active(false)
                .Child(UiBlueprint::Text("Mark", "\xE2\x96\xB2").Fill().FontSize(20).Bold()),
            UiBlueprint::Text("Amount", "")
                .Anchors({0.0f, 0.5f}, {1.0f, 1.0f}, {98, -4}, {-2, -6})
                .FontSize(40)
                .Bold()
                .Align(engine::TextAlign::Left)
                .Wrap(false)
                .BestFit(26, 40)
                .Bind(amountDisplay),
            UiBlueprint::Text("Net", "")
                .Anchors({0.0f, 0.0f}, {1.0f, 0.5f}, {98, 6}, {-2, 0})
                .FontSize(32)
                .Align(engine::TextAlign::Left)
                .Wrap(false)
                .BestFit(22, 32)
                .Bind(grossDisplay),
            UiBlueprint::Image("Alert")
                .Box({0.0f, 0.5f}, {36, 36}, {82, -30})
                .Texture(ShellArt::Circle())
                .Color({214, 64, 52, 255})
                .Bind(alertImage)
                .Active(false)
                .Child(UiBlueprint::Text("Mark", "!").Fill().FontSize(28).Bold()),
        })
        .Add<ImageBlinker>([this](ImageBlinker& blinker) {
            // The callback captures this, so the view must not move or be destroyed before it
            // runs.
            blinker.interval = 0.4f;
            alertBlinker = &blinker;
        });
}

void ResourceDisplayView::Show(const Panel_SingleResourceDisplayNEW& display) {
    // Until the blueprint has been built there are no widgets to write to.
    if (!button) return;
    button->Object().SetActive(!display.Free());
    if (display.Free()) return;
    if (shownIcon != display.iconSprite) {
        shownIcon = display.iconSprite;
        icon->texture = UiIcons::Resource(shownIcon);
    }
    amountDisplay->text = display.amountText;
    amountDisplay->color = engine::Color::White();
    grossDisplay->text = display.grossText;
    grossDisplay->color = ToneColor(display.grossTone, {225, 232, 240, 255});
    boostIcon->Object().SetActive(display.boostShown);
    // Acting on the change alone keeps a lasting alert from restarting its blink at every call.
    if (display.alert != alertShown) {
        alertShown = display.alert;
        if (alertShown) {
            alertBlinker->StartBlink(alertImage);
            alertBlinker->ResumeBlinking();
        } else {
            alertBlinker->PauseBlinking();
            alertBlinker->StopBlink(alertImage);
        }
    }
}
