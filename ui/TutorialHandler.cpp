#include "ui/TutorialHandler.h"

#include "engine/Settings.h"

bool TutorialHandler::TutorialComplete() { return engine::Settings::GetInt("tutWelcome", 0) > 0; }
