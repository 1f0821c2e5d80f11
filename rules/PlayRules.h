// The rules of the player's actions (construct, upgrade, refund, explore, the workers slider, buying a
// research) and the actions themselves, shared by the panels, the console and the bot. Each WhyNot returns ""
// when the action is offered, else why not, for the player to read; a panel offers its button exactly when
// its WhyNot is "", and its button calls the action.
#pragma once
#include <string>
#include <vector>

#include "core/GridPos.h"
#include "economy/Stock.h"

namespace PlayRules {

std::string WhyNotBuild(const std::string& type, GridPos position);
void Build(const std::string& type, GridPos position);

std::string WhyNotUpgrade(GridPos position);
int Upgrade(GridPos position); // the new level

std::string WhyNotRemove(GridPos position);
std::string Remove(GridPos position); // the removed building's type

std::string WhyNotExplore(GridPos position);
void Explore(GridPos position);

// The exploration slider's range: from 0 to the free workers (whole units) plus those already exploring.
int WorkersSliderMaximum();
std::string WhyNotCommitWorkers(int workers);
void CommitWorkers(int workers);

std::string WhyNotResearch(const std::string& type);
void Research(const std::string& type);

// "lumber 500 (have 320), workers 50 (have 12)" for the costs not affordable; "" when all are.
std::string Shortfall(const std::vector<Stock>& costs);

} // namespace PlayRules
