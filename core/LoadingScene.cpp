// Builds the loading scene: camera, LoadingController, its progress panel, cancel button and cancel message.
#include "core/LoadingController.h"
#include "core/Scenes.h"
#include "engine/Camera.h"
#include "engine/DebugOverlay.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/ConnectionCancelledNotification.h"
#include "ui/panel_LoadingController.h"

namespace Scenes {

namespace {
// The label gets no box here: each caller places it afterwards with SetBox, Fill or its own
// anchors.
engine::UiText& AddText(engine::Scene& scene, engine::SceneObject* parent, const char* name, const std::string& text,
                        float size) {
    auto& object = scene.CreateObject(name, "", parent);
    auto& label = object.AddComponent<engine::UiText>();
    label.text = text;
    label.fontSize = size;
    return label;
}

// The caption is a child object that fills the button, so it follows the button's box and is
// switched off together with it.
engine::UiButton& AddButton(engine::Scene& scene, engine::SceneObject* parent, const char* name, const char* label,
                            Vec2 anchor, Vec2 size, Vec2 offset, engine::Color color) {
    auto& object = scene.CreateObject(name, "", parent);
    auto& button = object.AddComponent<engine::UiButton>();
    button.SetBox(anchor, size, offset);
    button.color = color;
    auto& text = AddText(scene, &object, "Label", label, 52.0f);
    text.Fill();
    return button;
}
} // namespace

// Sizes are canvas units (a 1080 x 1920 reference screen).
void BuildLoadingScene(engine::Scene& scene) {
    // The debug text belongs to the game scene; the loading scene shows its panel only.
    engine::DebugOverlay::SetVisible(false);

    auto& cameraObject = scene.CreateObject("Main Camera", "MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.backgroundColor = {14, 38, 66, 255};

    auto& controllerObject = scene.CreateObject("LoadingController");
    auto& controller = controllerObject.AddComponent<LoadingController>();

    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::UiElement>().Fill();

    auto& title = AddText(scene, &canvas, "Title", "Skerry", 128.0f);
    title.SetBox({0.5f, 0.72f}, {1000, 200});
    title.color = {236, 244, 250, 255};

    // The looper and the message hang below this object, while the title and the cancel button sit
    // directly on the canvas.
    auto& panelObject = scene.CreateObject("LoadingPanel", "", &canvas);
    panelObject.AddComponent<engine::UiElement>().Fill();
    auto& panel = panelObject.AddComponent<panel_LoadingController>();

    auto& looperObject = scene.CreateObject("Looper", "", &panelObject);
    auto& looper = looperObject.AddComponent<engine::UiImage>();
    // The texture is made in screen pixels rather than canvas units, and adding 0.5 before the
    // cast rounds to the nearest whole size: a scale of 0.67 gives 128.64, then 129.14, so 129.
    looper.texture =
        panel_LoadingController::CreateLooperTexture(static_cast<int>(192 * engine::UiCanvas::Scale() + 0.5f));
    looper.SetBox({0.5f, 0.5f}, {192, 192}, {0, 60});
    looper.color = {120, 200, 230, 255};

    // The text starts empty because the controller passes the wording to the panel each time it
    // shows it.
    auto& message = AddText(scene, &panelObject, "Message", "", 56.0f);
    message.SetBox({0.5f, 0.5f}, {1000, 120}, {0, -120});
    message.color = {220, 232, 240, 255};

    panel.looperImage = &looper;
    panel.messageText = &message;
    panel.Hide(); // until a wait has lasted long enough to be seen

    // Being outside the loading panel, the button is not covered by the panel's own show and hide,
    // so the controller switches it separately. It starts inactive and appears when the time-out
    // fires.
    auto& cancel =
        AddButton(scene, &canvas, "CancelButton", "Cancel", {0.5f, 0.25f}, {440, 144}, {}, {200, 90, 70, 255});
    cancel.Object().SetActive(false);

    // The cancel message: a dimmed screen with a box, a text and the two choices.
    auto& notificationObject = scene.CreateObject("ConnectionCancelledNotification", "Notifications");
    // The component lives on its own object and not below the dim panel it controls, so switching
    // that panel off leaves the component's object as it is.
    auto& notification = notificationObject.AddComponent<ConnectionCancelledNotification>();
    auto& dim = scene.CreateObject("Panel", "", &canvas);
    auto& dimImage = dim.AddComponent<engine::UiImage>();
    dimImage.Fill();
    dimImage.color = {0, 0, 0, 150};
    dimImage.raycastTarget = true;
    auto& box = scene.CreateObject("Box", "", &dim);
    auto& boxImage = box.AddComponent<engine::UiImage>();
    boxImage.SetBox({0.5f, 0.5f}, {920, 600});
    boxImage.color = {236, 240, 244, 255};
    auto& text = AddText(scene, &box, "Text", "Connection cancelled.\nPlay offline, or try to connect again?", 48.0f);
    // The anchors span the upper 60% of the box, 360 of its 600 units. The offsets then take 40
    // from the left, right and top, which leaves 840 x 320 for the text and keeps the lower 240
    // units for the buttons.
    text.anchorMin = {0.0f, 0.4f};
    text.anchorMax = {1.0f, 1.0f};
    text.offsetMin = {40, 0};
    text.offsetMax = {-40, -40};
    text.color = {30, 40, 50, 255};
    auto& continueButton =
        AddButton(scene, &box, "ContinueButton", "Continue", {0.27f, 0.2f}, {360, 128}, {}, {70, 150, 90, 255});
    // The anchors 0.27 and 0.73 mirror each other about the middle of the 920-unit box: they lie
    // about 423 units apart, so two 360-unit buttons leave a gap of about 63.
    auto& tryAgainButton =
        AddButton(scene, &box, "TryAgainButton", "Try again", {0.73f, 0.2f}, {360, 128}, {}, {70, 110, 170, 255});
    notification.panel = &dim;
    notification.continueButton = &continueButton;
    notification.tryAgainButton = &tryAgainButton;

    // These have to be set before the controller's OnCreate runs, since it adds the click handler
    // just when cancelButton is not null. The controller keeps plain pointers and does not own the
    // objects.
    controller.loadingUI = &panel;
    controller.cancelButton = &cancel;
    controller.cancelNotification = &notification;
}

} // namespace Scenes
