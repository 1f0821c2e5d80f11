/*
 * Links one notification to its panel object. It attaches as the notification's view on creation,
 * then shows, hides and scales the panel, running `refresh` before showing it.
 */
#include "ui/shell/NotificationPanel.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"

void NotificationPanel::OnCreate() {
    if (!blocker && panel && dims) blocker = panel->GetComponent<engine::UiImage>();
    if (notification) notification->Attach(this);
}

void NotificationPanel::OnDestroy() {
    if (notification) notification->Detach(this);
}

void NotificationPanel::LateUpdate() {
    if (!notification || !notification->Visible()) return;
    if (everyFrame) everyFrame();
    Refresh();
}

void NotificationPanel::ShowPanel(bool shown) {
    if (shown) Refresh();
    if (!panel) return;
    // A message opened while another shows (the rating over the settings) comes on top of it.
    if (shown && !panel->ActiveSelf())
        if (auto* element = panel->GetComponent<engine::UiElement>()) element->BringToFront();
    panel->SetActive(shown);
}

void NotificationPanel::SizePanel(float v) {
    if (box) box->localScale = {v, v};
    // The dim runs ahead of the growth: v = 0.5 gives 150 * 0.75 = 112.5, rounded to 113, and from
    // v = 2/3 on it holds 150.
    if (blocker) blocker->color.a = static_cast<std::uint8_t>(std::lround(DimAlpha * std::fmin(1.0f, v * 1.5f)));
}

void NotificationPanel::Refresh() {
    if (refresh) refresh();
}
