/*
 * Keeps a button's picture in step with the shared mute setting and flips both on a click.
 */
#include "audio/AudioMute.h"

#include "audio/AudioPlayerSettings.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"

void AudioMute::OnFirstFrame() {
    buttonImage = Object().GetComponent<engine::UiImage>();
    muted = AudioPlayerSettings::IsMuted();
    ShowPicture();
}

void AudioMute::OnClick() { SetIsMuted(!muted); }

void AudioMute::SetIsMuted(bool value) {
    // Both copies must match to skip the work, since the setting can change without this button.
    if (value == muted && value == AudioPlayerSettings::IsMuted()) return;
    muted = value;
    AudioPlayerSettings::SetIsMuted(value);
    ShowPicture();
}

void AudioMute::ShowPicture() {
    if (buttonImage) buttonImage->texture = muted ? mutedSprite : unmutedSprite;
}
