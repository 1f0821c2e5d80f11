// Console commands that play as the player does, each through the rule the game's panels apply before they
// offer the action: build, upgrade, remove, explore, workers and research.
#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleSession.h"
#include "app/console/ConsoleText.h"
#include "rules/PlayRules.h"

using namespace ConsoleText;

namespace {
// The braces evaluate left to right, so when both coordinates are wrong the error names X. The
// third coordinate is 0 for every cell these commands address.
GridPos Position(const std::string& x, const std::string& y) {
    return GridPos{ParseInt<int>(x, "X"), ParseInt<int>(y, "Y"), 0};
}

// A refused action is a bad command: one error line with the reason the panel would not offer it.
void Check(const std::string& refusal) {
    // The WhyNot rules answer with an empty text when the action is allowed; anything else is the
    // reason and becomes the error message unchanged.
    if (!refusal.empty()) throw std::invalid_argument(refusal);
}

SKERRY_CONSOLE_COMMAND("build", "build TYPE X Y", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 3, "build TYPE X Y");
    ConsoleSession::RequireGame();
    const std::string type = TypeFromCommand(args[0]);
    const GridPos position = Position(args[1], args[2]);
    // The check has to come first and with the same type and position, since Build's outcome is
    // not examined here. An unknown type is not caught earlier either, so its refusal is left to
    // the rule.
    Check(PlayRules::WhyNotBuild(type, position));
    PlayRules::Build(type, position);
    out << "built " << args[0] << " " << position.x << " " << position.y << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("upgrade", "upgrade X Y", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 2, "upgrade X Y");
    ConsoleSession::RequireGame();
    const GridPos position = Position(args[0], args[1]);
    Check(PlayRules::WhyNotUpgrade(position));
    // The level printed is the one Upgrade returns, not one worked out from the level before.
    const int level = PlayRules::Upgrade(position);
    out << "upgraded " << position.x << " " << position.y << " to level " << level << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("remove", "remove X Y", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 2, "remove X Y");
    ConsoleSession::RequireGame();
    const GridPos position = Position(args[0], args[1]);
    Check(PlayRules::WhyNotRemove(position));
    // The removed building's type comes from Remove itself, so there is no need to look at the
    // cell beforehand, and afterwards it would be too late.
    const std::string type = PlayRules::Remove(position);
    out << "removed " << TypeForOutput(type) << " " << position.x << " " << position.y << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("explore", "explore X Y", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 2, "explore X Y");
    ConsoleSession::RequireGame();
    const GridPos position = Position(args[0], args[1]);
    // A refusal throws out of the command, so Explore is not reached and "explored" is not
    // printed.
    Check(PlayRules::WhyNotExplore(position));
    PlayRules::Explore(position);
    out << "explored " << position.x << " " << position.y << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("workers", "workers N", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 1, "workers N");
    ConsoleSession::RequireGame();
    const int workers = ParseInt<int>(args[0], "N");
    // N is parsed as any int, negative ones included; which numbers make sense is left to this
    // rule. N is passed on as the number to commit and printed unchanged.
    Check(PlayRules::WhyNotCommitWorkers(workers));
    PlayRules::CommitWorkers(workers);
    out << "workers " << workers << " exploring\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("research", "research TYPE", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 1, "research TYPE");
    ConsoleSession::RequireGame();
    const std::string type = TypeFromCommand(args[0]);
    // The rule gets the name with blanks, while the line printed below repeats it as typed, so
    // "launch_pad" stays one word in the output.
    Check(PlayRules::WhyNotResearch(type));
    PlayRules::Research(type);
    out << "researched " << args[0] << "\n";
    return 0;
});
} // namespace
