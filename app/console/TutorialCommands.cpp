// The tutorial's progress flags: mark it seen (scripts that play without it), reset it, show it.
#include <stdexcept>

#include "app/console/ConsoleCommands.h"
#include "engine/Settings.h"
#include "ui/TutorialHandler.h"

namespace {

SKERRY_CONSOLE_COMMAND("tutorial", "tutorial done|reset|status",
                       [](const std::vector<std::string>& args, std::ostream& out) {
                           if (args.size() != 1) throw std::invalid_argument("usage: tutorial done|reset|status");
                           if (args[0] == "done") {
                               TutorialHandler::MarkComplete();
                               engine::Settings::Save();
                           } else if (args[0] == "reset") {
                               TutorialHandler::ResetTutorial();
                               engine::Settings::Save();
                           } else if (args[0] != "status") {
                               throw std::invalid_argument("usage: tutorial done|reset|status");
                           }
                           out << "tutorial";
                           for (const char* key : TutorialHandler::Keys)
                               out << " " << key << " " << engine::Settings::GetInt(key, 0);
                           out << "\n";
                           return 0;
                       });

} // namespace
