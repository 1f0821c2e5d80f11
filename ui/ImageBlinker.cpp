/*
 * Flips a shared on/off phase on a timer and applies it to the listed images, so they blink in
 * step. The list holds plain pointers, so an image must be taken out before it is destroyed.
 */
#include "ui/ImageBlinker.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Ui.h"

void ImageBlinker::OnCreate() {
    if (startImmediately)
        ResumeBlinking();
    else
        PauseBlinking();
    time = 0.0f;
}

void ImageBlinker::LateUpdate() { Advance(engine::Time::DeltaTime()); }

void ImageBlinker::PauseBlinking() {
    paused = true;
    for (engine::UiImage* image : images) {
        image->Object().SetActive(offState);
        image->SetEnabled(offState);
    }
}

void ImageBlinker::ResumeBlinking() {
    paused = false;
    for (engine::UiImage* image : images) {
        image->Object().SetActive(true);
        image->SetEnabled(isOn);
    }
}

void ImageBlinker::StartBlink(engine::UiImage* image) {
    images.push_back(image);
    // Only the object is activated here; the image's drawing follows at the next flip.
    if (!offState) image->Object().SetActive(true);
}

void ImageBlinker::StopBlink(engine::UiImage* image) {
    // Removes every entry of the image, even if it was added twice.
    images.erase(std::remove(images.begin(), images.end(), image), images.end());
    image->Object().SetActive(offState);
    image->SetEnabled(offState);
}

void ImageBlinker::Advance(float seconds) {
    time += seconds;
    if (time <= interval) return;
    // Keeps the overshoot so the rhythm does not drift: with an interval of 0.5, a time of 0.75
    // leaves 0.25. One call flips at most once.
    time -= interval;
    isOn = !isOn;
    // The phase keeps running while paused, and ResumeBlinking picks it up from there.
    if (paused) return;
    for (engine::UiImage* image : images) image->SetEnabled(isOn);
}
