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
    // A wait shorter than this shows nothing: the panel appears once it has been wanted this long.
    float showAfterSeconds = 0.5f;

    // Shows both (after showAfterSeconds, unless already shown); a non-empty message replaces the text at once.
    void Show(const std::string& message);
    void Hide();
    void SetMessage(const std::string& message);
    bool Visible() const;

    void Update() override;

    // The spinner's picture: an anti-aliased arc fading towards its tail, straight RGBA.
    static engine::TextureId CreateLooperTexture(int size);

private:
    void Appear();

    bool wanted = false;
    float waited = 0.0f;
};
