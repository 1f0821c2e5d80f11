/*
 * Shows a count as a picture or as text and animates each change. SetAlertAmount stores the count,
 * updates the badge and calls StartPop. The animator then runs twice, forwards and inverted, with
 * OnPopStage as its callback moving from the first run to the second.
 */
#include "ui/shell/panel_Alerts.h"

#include "core/SceneController.h"
#include "core/ValueAnimator.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "ui/Config.h"
#include "ui/shell/InterfaceArt.h"

panel_Alerts::panel_Alerts() = default;

panel_Alerts::~panel_Alerts() {
    if (animator) animator->Destroy();
}

void panel_Alerts::OnCreate() {
    // A count set before creation keeps the visibility SetAlertAmount gave it; the badge is hidden
    // here only while the count is still -1.
    if (alertsValue == -1 && alertPanel) alertPanel->Object().SetActive(false);
    animator = std::make_unique<ValueAnimator>(
        &SceneController::UITick1(),
        [this](float v) {
            if (alertPanel) alertPanel->localScale = {v, v};
        },
        1.0f, scale, duration, curve);
    animator->SetCallback([this] { OnPopStage(); });
}

void panel_Alerts::OnDestroy() {
    if (animator) animator->Destroy();
}

const std::string& panel_Alerts::PictureFor(std::int32_t n) {
    switch (n) {
    case 0: return Config::Notification0();
    case 1: return Config::Notification1();
    case 2: return Config::Notification2();
    case 3: return Config::Notification3();
    case 4: return Config::Notification4();
    case 5: return Config::Notification5();
    case 6: return Config::Notification6();
    case 7: return Config::Notification7();
    case 8: return Config::Notification8();
    case 9: return Config::Notification9();
    default: return Config::Notification9Plus();
    }
}

std::string panel_Alerts::TextFor(std::int32_t n) { return n >= 0 && n <= 9 ? std::to_string(n) : "9+"; }

void panel_Alerts::SetAlertAmount(std::int32_t n) {
    // Setting the same count again starts no pop. A first 0 still passes, because the initial
    // value is -1.
    if (n == alertsValue) return;
    alertsValue = n;
    if (alertPanel) {
        // A negative count hides the badge just as 0 does.
        alertPanel->Object().SetActive(n > 0);
        // The count's picture holds the number; without art for it the badge writes it.
        const bool pictured = InterfaceArt::Apply(*alertPanel, PictureFor(n));
        if (countText) countText->text = pictured ? std::string() : TextFor(n);
    } else if (countText) {
        countText->text = TextFor(n);
    }
    StartPop();
}

void panel_Alerts::StartPop() {
    ++pops;
    // Before OnCreate there is no animator: the count is kept and the pop counted, but nothing
    // moves.
    if (!animator) return;
    // A change during a running pop starts over from the growing stage, so the inversion left by a
    // shrinking run has to be cleared.
    animator->Pause();
    animator->SetInversion(false);
    stage = 0;
    animator->Restart();
}

void panel_Alerts::OnPopStage() {
    // The end of growing starts the inverted run from `scale` back to 1; the end of that run only
    // resets the state for the next pop.
    if (stage == 0) {
        stage = 1;
        animator->SetInversion(true);
        animator->Restart();
    } else {
        stage = 0;
        animator->SetInversion(false);
    }
}

bool panel_Alerts::Shown() const { return alertPanel && alertPanel->Object().ActiveSelf(); }

float panel_Alerts::CurrentScale() const { return alertPanel ? alertPanel->localScale.x : 1.0f; }
