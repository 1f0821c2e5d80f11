/*
 * Carries out the bot's moves without the interface, by two routes. Building, upgrading,
 * exploring, staffing and research ask PlayRules for a reason against the move and act only when
 * that reason is empty. Claims, the free chest and items are put together as command lines and go
 * through RunCommand. Either way a refusal comes back as false, so the strategy can try its next
 * choice.
 */
#include "app/console/CommandMoves.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleText.h"
#include "persistence/IdleTime.h"
#include "rules/PlayRules.h"

using ConsoleText::TypeForOutput;

bool CommandMoves::Build(const std::string& type, GridPos tile) {
    if (!PlayRules::WhyNotBuild(type, tile).empty()) return false;
    PlayRules::Build(type, tile);
    return true;
}

bool CommandMoves::Upgrade(GridPos tile) {
    if (!PlayRules::WhyNotUpgrade(tile).empty()) return false;
    PlayRules::Upgrade(tile);
    return true;
}

bool CommandMoves::Explore(GridPos tile) {
    if (!PlayRules::WhyNotExplore(tile).empty()) return false;
    PlayRules::Explore(tile);
    return true;
}

bool CommandMoves::CommitWorkers(int workers) {
    if (!PlayRules::WhyNotCommitWorkers(workers).empty()) return false;
    PlayRules::CommitWorkers(workers);
    return true;
}

bool CommandMoves::Research(const std::string& type) {
    if (!PlayRules::WhyNotResearch(type).empty()) return false;
    PlayRules::Research(type);
    return true;
}

bool CommandMoves::Claim(int slot) { return RunCommand(fmt::format("claim {0}", slot)); }

bool CommandMoves::TakeFreeChest() { return RunCommand("freechest"); }

bool CommandMoves::RaiseIdleBudget() {
    if (IdleTime::IdleTimeMaxed()) return false;
    IdleTime::IncreaseLevel();
    return true;
}

bool CommandMoves::UseItem(const std::string& item, const std::string& resource) {
    // The resource word is added only when there is one. RunCommand splits the line at white
    // space, so each name has to come out of TypeForOutput as a single word.
    return RunCommand("use " + TypeForOutput(item) + (resource.empty() ? "" : " " + TypeForOutput(resource)));
}

// Runs a console command as typed; its output goes to the trace. False when the command refused.
bool CommandMoves::RunCommand(const std::string& line) {
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) tokens.push_back(word);
    // front() needs at least one word; every caller's line begins with a command name.
    const ::Command* command = ConsoleCommands::Find(tokens.front());
    std::ostringstream out;
    bool done = false;
    try {
        done = command && command->run(std::vector<std::string>(tokens.begin() + 1, tokens.end()), out) == 0;
    } catch (const std::exception&) {
        // Commands refuse by throwing, as "give" does for an unknown resource; here that becomes a
        // plain false.
        done = false;
    }
    if (done) {
        // Commands end their output with a newline, which is trimmed before tracing.
        std::string text = out.str();
        while (!text.empty() && text.back() == '\n') text.pop_back();
        trace(text);
    }
    return done;
}
