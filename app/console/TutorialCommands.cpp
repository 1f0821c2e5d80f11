// The tutorial's progress flags: mark it seen (scripts that play without it), reset it, show it; and where the
// pointing hand is.
#include <stdexcept>

#include "app/console/ConsoleCommands.h"
#include "engine/Settings.h"
#include "ui/TutorialHandler.h"
#include "ui/effects/PointerAnimator.h"
#include "worldgen/World.h"

namespace {

// Registers a command that takes exactly one word. The pointer query reads the live handler and
// returns early, touching no flags. The words done and reset change the flags and save the
// settings, then join status at one shared line that prints each key with its stored value, so a
// change is read back at once.
SKERRY_CONSOLE_COMMAND("tutorial", "tutorial done|reset|status|pointer",
                       [](const std::vector<std::string>& args, std::ostream& out) {
                           if (args.size() != 1)
                               throw std::invalid_argument("usage: tutorial done|reset|status|pointer");
                           if (args[0] == "pointer") {
                               const TutorialHandler* handler = TutorialHandler::Instance();
                               // No handler, a handler without a pointer and a pointer not shown
                               // all read as hidden; the order keeps each null test ahead of its
                               // use.
                               if (!handler || !handler->pointer || !handler->pointer->Shown()) {
                                   out << "pointer hidden\n";
                               } else if (handler->pointToStartingLocation) {
                                   const GridPos start = World::StartPosition();
                                   out << "pointer on the start tile " << start.x << " " << start.y << "\n";
                               } else {
                                   out << "pointer shown\n";
                               }
                               return 0;
                           }
                           if (args[0] == "done") {
                               TutorialHandler::MarkComplete();
                               engine::Settings::Save();
                           } else if (args[0] == "reset") {
                               TutorialHandler::ResetTutorial();
                               engine::Settings::Save();
                           } else if (args[0] != "status") {
                               // Thrown before anything is printed or changed, so a mistyped word
                               // leaves the flags as they were.
                               throw std::invalid_argument("usage: tutorial done|reset|status|pointer");
                           }
                           out << "tutorial";
                           // The 0 is the fallback for a key that has no stored value.
                           for (const char* key : TutorialHandler::Keys)
                               out << " " << key << " " << engine::Settings::GetInt(key, 0);
                           out << "\n";
                           return 0;
                       });

} // namespace
