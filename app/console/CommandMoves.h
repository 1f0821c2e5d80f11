// The bot's moves through the console's play rules and commands, as a script would type them.
#pragma once
#include "app/console/AutoplayMoves.h"

class CommandMoves : public AutoplayMoves {
public:
    explicit CommandMoves(Trace trace) : trace(std::move(trace)) {}

    bool Build(const std::string& type, GridPos tile) override;
    bool Upgrade(GridPos tile) override;
    bool Explore(GridPos tile) override;
    bool CommitWorkers(int workers) override;
    bool Research(const std::string& type) override;
    bool Claim(int slot) override;
    bool TakeFreeChest() override;
    bool RaiseIdleBudget() override;
    bool UseItem(const std::string& item, const std::string& resource) override;

private:
    bool RunCommand(const std::string& line);
    Trace trace;
};
