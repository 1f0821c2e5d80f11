// AudioMute: a mute button. It shows and toggles the one mute state of AudioPlayerSettings.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Texture.h"

namespace engine {
class UiImage;
}

class AudioMute : public engine::Component {
public:
    engine::TextureId mutedSprite = 0;
    engine::TextureId unmutedSprite = 0;
    engine::UiImage* buttonImage = nullptr;
    bool muted = false;

    void OnFirstFrame() override;
    void OnClick();
    // Changes the picture and the mute state (stored under "Muted").
    void SetIsMuted(bool value);

private:
    void ShowPicture();
};
