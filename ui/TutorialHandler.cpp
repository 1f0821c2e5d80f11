#include "ui/TutorialHandler.h"

#include "audio/AudioMusic.h"
#include "engine/Settings.h"

bool TutorialHandler::TutorialComplete() { return engine::Settings::GetInt("tutWelcome", 0) > 0; }

void TutorialHandler::StartScene() {
    ++startSceneCalls;
    if (!TutorialComplete()) AudioMusic::PlayStartingMusic();
}
