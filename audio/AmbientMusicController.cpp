/*
 * Reads the interval from the audio design, then runs a timer whose callback plays ambient music
 * and restarts the timer, so the rotation goes on until OnDestroy pauses it.
 */
#include "audio/AmbientMusicController.h"

#include "audio/AudioData.h"
#include "audio/AudioMusic.h"
#include "ui/TutorialHandler.h"

void AmbientMusicController::OnCreate() { ambienceInterval = AudioData::Design().ambienceInterval; }

void AmbientMusicController::OnFirstFrame() {
    if (TutorialHandler::TutorialComplete()) AudioMusic::PlayAmbientMusic();
    timer = std::make_unique<Corvex::Timer>("Music Timer", ambienceInterval, false, true);
    timer->SetCallback([this] {
        AudioMusic::PlayAmbientMusic();
        timer->Restart();
    });
}

void AmbientMusicController::OnDestroy() {
    if (timer) timer->Pause();
}
