// The loading scene's progress panel: a spinning image and a message.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ui.h"

class panel_LoadingController : public engine::Component {
public:
    // Set by the scene builder.
    engine::UiImage* looperImage = nullptr;
    engine::UiText* messageText = nullptr;
    float spinDegreesPerSecond = 270.0f;

    // Shows both; a non-empty message replaces the text.
    void Show(const std::string& message);
    void Hide();
    void SetMessage(const std::string& message);
    bool Visible() const;

    void Update() override;

    // The spinner's picture: an anti-aliased arc fading towards its tail, straight RGBA.
    static engine::TextureId CreateLooperTexture(int size);
};
