/*
 * Shows a spinner and a message only once a wait has lasted a while, so short waits don't flicker.
 * Show marks the panel as wanted, Update adds up the frame times until the delay is reached and
 * then turns the picture, and Hide clears both the wish and the time. CreateLooperTexture draws
 * the ring pixel by pixel and depends on none of that state.
 */
#include "ui/panel_LoadingController.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"

// A repeated call doesn't restart the wait, as only Hide resets the time. With a delay of 0 the
// panel appears right here, without waiting for Update.
void panel_LoadingController::Show(const std::string& message) {
    if (messageText && !message.empty()) messageText->text = message;
    wanted = true;
    if (waited >= showAfterSeconds) Appear();
}

void panel_LoadingController::Appear() {
    if (looperImage) looperImage->Object().SetActive(true);
    if (messageText) messageText->Object().SetActive(true);
}

void panel_LoadingController::Hide() {
    wanted = false;
    waited = 0.0f;
    if (looperImage) looperImage->Object().SetActive(false);
    if (messageText) messageText->Object().SetActive(false);
}

void panel_LoadingController::SetMessage(const std::string& message) {
    if (messageText) messageText->text = message;
}

bool panel_LoadingController::Visible() const { return looperImage && looperImage->Object().ActiveInHierarchy(); }

void panel_LoadingController::Update() {
    // With the delay at 0.5 and frames of 0.2 seconds, the third frame reaches 0.6 and shows the
    // panel.
    if (wanted && !Visible()) {
        waited += engine::Time::DeltaTime();
        if (waited >= showAfterSeconds) Appear();
    }
    if (!looperImage || !looperImage->Object().ActiveInHierarchy()) return;
    // Clockwise on screen.
    looperImage->rotation = std::fmod(looperImage->rotation - spinDegreesPerSecond * engine::Time::DeltaTime(), 360.0f);
}

engine::TextureId panel_LoadingController::CreateLooperTexture(int size) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
    // The middle lies between pixels for an even size: 64 gives a centre of 31.5, an outer radius
    // of 31 and an inner one of 22.32.
    const double centre = (size - 1) * 0.5;
    const double outer = size * 0.5 - 1.0;
    const double inner = outer * 0.72;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x - centre;
            const double dy = centre - y;
            const double r = std::sqrt(dx * dx + dy * dy);
            // One pixel of soft edge on both rims.
            const double edge = std::clamp(std::min(outer - r, r - inner) + 0.5, 0.0, 1.0);
            if (edge <= 0.0) continue;
            // Angle from the head of the arc going back along its tail, in turns.
            double turn = std::atan2(dy, dx) / (2.0 * std::numbers::pi);
            // atan2 gives half a turn either way; negative angles move up so that the tail runs
            // from 0 to 1 without a jump.
            if (turn < 0.0) turn += 1.0;
            const double tail = turn; // the head sits at angle 0; the arc fades anticlockwise
            // The fade reaches zero at about 0.87 of a turn, which leaves a gap before the head.
            // Half a turn back, alpha is 0.425 and is stored as 108.
            const double alpha = edge * std::clamp(1.0 - tail * 1.15, 0.0, 1.0);
            std::uint8_t* p =
                &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4];
            p[0] = 255;
            p[1] = 255;
            p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0));
        }
    return engine::Texture::Create(std::move(rgba), size, size);
}
