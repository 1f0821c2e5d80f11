// Builds the loading scene: camera, LoadingController, its progress panel, cancel button and cancel message.
#include <algorithm>

#include "core/LoadingController.h"
#include "core/Scenes.h"
#include "engine/Camera.h"
#include "engine/DebugOverlay.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "ui/ConnectionCancelledNotification.h"
#include "ui/panel_LoadingController.h"

namespace Scenes {

namespace {
// Interface sizes are laid out for a 960-pixel-high phone screen and scaled to the real one.
float InterfaceScale() { return std::max(0.5f, static_cast<float>(engine::Screen::Height()) / 960.0f); }

engine::UiText& AddText(engine::Scene& scene, engine::SceneObject* parent, const char* name, const std::string& text,
                        float size) {
    auto& object = scene.CreateObject(name, "", parent);
    auto& label = object.AddComponent<engine::UiText>();
    label.text = text;
    label.fontSize = size;
    return label;
}

engine::UiButton& AddButton(engine::Scene& scene, engine::SceneObject* parent, const char* name, const char* label,
                            Vec2 anchor, Vec2 size, Vec2 offset, engine::Color color) {
    const float s = InterfaceScale();
    auto& object = scene.CreateObject(name, "", parent);
    auto& button = object.AddComponent<engine::UiButton>();
    button.SetBox(anchor, size * s, offset * s);
    button.color = color;
    auto& text = AddText(scene, &object, "Label", label, 26.0f * s);
    text.Fill();
    return button;
}
} // namespace

void BuildLoadingScene(engine::Scene& scene) {
    const float s = InterfaceScale();
    // The debug text belongs to the game scene; the loading scene shows its panel only.
    engine::DebugOverlay::SetVisible(false);

    auto& cameraObject = scene.CreateObject("Main Camera", "MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.backgroundColor = {14, 38, 66, 255};

    auto& controllerObject = scene.CreateObject("LoadingController");
    auto& controller = controllerObject.AddComponent<LoadingController>();

    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::UiElement>().Fill();

    auto& title = AddText(scene, &canvas, "Title", "Skerry", 64.0f * s);
    title.SetBox({0.5f, 0.72f}, {500 * s, 100 * s});
    title.color = {236, 244, 250, 255};

    auto& panelObject = scene.CreateObject("LoadingPanel", "", &canvas);
    panelObject.AddComponent<engine::UiElement>().Fill();
    auto& panel = panelObject.AddComponent<panel_LoadingController>();

    auto& looperObject = scene.CreateObject("Looper", "", &panelObject);
    auto& looper = looperObject.AddComponent<engine::UiImage>();
    looper.texture = panel_LoadingController::CreateLooperTexture(static_cast<int>(96 * s));
    looper.SetBox({0.5f, 0.5f}, {96 * s, 96 * s}, {0, 30 * s});
    looper.color = {120, 200, 230, 255};

    auto& message = AddText(scene, &panelObject, "Message", "", 28.0f * s);
    message.SetBox({0.5f, 0.5f}, {500 * s, 60 * s}, {0, -60 * s});
    message.color = {220, 232, 240, 255};

    panel.looperImage = &looper;
    panel.messageText = &message;

    auto& cancel = AddButton(scene, &canvas, "CancelButton", "Cancel", {0.5f, 0.25f}, {220, 72}, {},
                             {200, 90, 70, 255});
    cancel.Object().SetActive(false);

    // The cancel message: a dimmed screen with a box, a text and the two choices.
    auto& notificationObject = scene.CreateObject("ConnectionCancelledNotification", "Notifications");
    auto& notification = notificationObject.AddComponent<ConnectionCancelledNotification>();
    auto& dim = scene.CreateObject("Panel", "", &canvas);
    auto& dimImage = dim.AddComponent<engine::UiImage>();
    dimImage.Fill();
    dimImage.color = {0, 0, 0, 150};
    dimImage.raycastTarget = true;
    auto& box = scene.CreateObject("Box", "", &dim);
    auto& boxImage = box.AddComponent<engine::UiImage>();
    boxImage.SetBox({0.5f, 0.5f}, {460 * s, 300 * s});
    boxImage.color = {236, 240, 244, 255};
    auto& text = AddText(scene, &box, "Text", "Connection cancelled.\nPlay offline, or try to connect again?", 24.0f * s);
    text.anchorMin = {0.0f, 0.4f};
    text.anchorMax = {1.0f, 1.0f};
    text.offsetMin = {20 * s, 0};
    text.offsetMax = {-20 * s, -20 * s};
    text.color = {30, 40, 50, 255};
    auto& continueButton = AddButton(scene, &box, "ContinueButton", "Continue", {0.27f, 0.2f}, {180, 64}, {},
                                     {70, 150, 90, 255});
    auto& tryAgainButton = AddButton(scene, &box, "TryAgainButton", "Try again", {0.73f, 0.2f}, {180, 64}, {},
                                     {70, 110, 170, 255});
    notification.panel = &dim;
    notification.continueButton = &continueButton;
    notification.tryAgainButton = &tryAgainButton;

    controller.loadingUI = &panel;
    controller.cancelButton = &cancel;
    controller.cancelNotification = &notification;
}

} // namespace Scenes
