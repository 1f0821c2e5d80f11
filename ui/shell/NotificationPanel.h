// NotificationPanel: the scene's panel of one notification kind. The component sits on the always-active
// "Notifications" object (one per kind); its panel is a child object: a dimmed full-screen blocker (it takes every
// press, so nothing under an open message can be touched: not the tabs, not the map) holds the message box,
// which grows from nothing to full size as the notification opens and shrinks away as it closes. The kind's
// builder fills the texts and buttons in `refresh`, run each time the message shows and after each press.
#pragma once
#include <functional>

#include "engine/Component.h"
#include "ui/Notification.h"

namespace engine {
class SceneObject;
class UiElement;
class UiImage;
} // namespace engine

class NotificationPanel : public engine::Component, public Notification::View {
public:
    // The dim of the blocker when the message is fully open (alpha 0 to 255).
    static constexpr int DimAlpha = 150;

    Notification* notification = nullptr;
    engine::SceneObject* panel = nullptr;
    engine::UiImage* blocker = nullptr;
    // Whether the blocker darkens what lies under the open message.
    bool dims = true;
    engine::UiElement* box = nullptr;
    std::function<void()> refresh;
    // Per-frame work of the kind's panel (after the frame's updates), while its notification shows.
    std::function<void()> everyFrame;

    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void ShowPanel(bool shown) override;
    void SizePanel(float v) override;
    void Refresh();
};
