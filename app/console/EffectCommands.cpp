// The map's badges on demand: the distance badges (the exploration interface's toggle) and the level badges
// of one building type (as the occupied tile's panel shows them).
#include <stdexcept>

#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleSession.h"
#include "ui/effects/DistanceIndicatorController.h"
#include "ui/effects/LevelIndicatorController.h"

namespace {

// Each form prints one line and returns 0. Anything else, including "level" without a type or
// "off" with an extra word, falls through to the usage error.
SKERRY_CONSOLE_COMMAND("indicators", "indicators distance|level TYPE|level all|off",
                       [](const std::vector<std::string>& args, std::ostream& out) {
                           ConsoleSession::RequireGame();
                           DistanceIndicatorController* distances = DistanceIndicatorController::Instance();
                           LevelIndicatorController* levels = LevelIndicatorController::Instance();
                           // Both controllers are checked before the arguments are looked at, so
                           // the branches below can use either pointer freely. With one missing,
                           // even a misspelt form gets this message instead of the usage line.
                           if (!distances || !levels) throw std::runtime_error("the map's badges are missing");
                           if (args.size() == 1 && args[0] == "distance") {
                               DistanceIndicatorController::Toggle();
                               // The pool is read after the toggle, so the number belongs to the
                               // state the toggle left behind, whichever way it went.
                               out << "distance badges " << distances->Pool().PoolIndex() << "\n";
                           } else if (args.size() == 2 && args[0] == "level") {
                               levels->StartIndicationsByType(args[1] == "all" ? std::string() : args[1]);
                               out << "level badges " << levels->Pool().PoolIndex() << " highest "
                                   << levels->HighestLevel() << "\n";
                           } else if (args.size() == 1 && args[0] == "off") {
                               // The distance badges are ended only while active, while the level
                               // badges are ended without asking. Repeating "off" therefore still
                               // answers "badges off".
                               if (distances->Active()) distances->EndIndications();
                               levels->EndIndications();
                               out << "badges off\n";
                           } else {
                               throw std::invalid_argument("usage: indicators distance|level TYPE|level all|off");
                           }
                           return 0;
                       });

} // namespace
