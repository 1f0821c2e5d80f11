// The bot's hands: every move its strategy decides on, made either through the console's play commands or by
// pressing the interface as a finger would. A move that cannot be made returns false and changes nothing the
// strategy relies on; the strategy then goes on with its next choice.
#pragma once
#include <functional>
#include <string>

#include "core/GridPos.h"

class AutoplayMoves {
public:
    using Trace = std::function<void(const std::string&)>;
    virtual ~AutoplayMoves() = default;

    virtual bool Build(const std::string& type, GridPos tile) = 0;
    virtual bool Upgrade(GridPos tile) = 0;
    virtual bool Explore(GridPos tile) = 0;
    virtual bool CommitWorkers(int workers) = 0;
    virtual bool Research(const std::string& type) = 0;
    virtual bool Claim(int slot) = 0;
    virtual bool TakeFreeChest() = 0;
    virtual bool RaiseIdleBudget() = 0;
    // A chest opened, a consumable used, or a bonus given to the resource (an item's one use).
    virtual bool UseItem(const std::string& item, const std::string& resource = "") = 0;
    // Before the strategy looks at the game: messages it did not ask for are answered.
    virtual void Tend() {}
};
