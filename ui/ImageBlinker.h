// ImageBlinker: switches the drawing of its images on and off at a fixed interval (alert images).
#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class UiImage;
}

class ImageBlinker : public engine::Component {
public:
    std::vector<engine::UiImage*> images;
    float interval = 0.5f;
    // How the images stand while the blinker is paused or after StopBlink: shown and drawn, or neither.
    bool offState = false;
    bool startImmediately = false;

    void OnCreate() override;
    void LateUpdate() override;

    void PauseBlinking();
    void ResumeBlinking();
    bool Paused() const { return paused; }
    void StartBlink(engine::UiImage* image);
    void StopBlink(engine::UiImage* image);
    // The frame's step: past the interval the images flip.
    void Advance(float seconds);
    bool IsOn() const { return isOn; }

private:
    float time = 0.0f;
    bool isOn = true;
    bool paused = true;
};
