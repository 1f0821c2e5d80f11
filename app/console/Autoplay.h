// The playing bot: a new game played with a simple, honest strategy, printing a timeline of milestones and the
// time to the first launch (or why it stopped). The strategy decides; its moves are made either through the
// console's own rules and commands or, by touch, by pressing the interface as a player would (AutoplayMoves).
//
// The strategy, every ten seconds of play: raise the idle budget; claim complete objectives, take the free chest,
// open chests and spend bonuses on the resource that holds it up most (through the console's own commands); keep
// a tenth of the workforce exploring (a quarter while a building waits for a tile to stand on) while anything can
// be explored, and explore the explorable tile nearest the start; buy the next research of the tree when
// affordable; build the launch pad once it can be built; do a construction or upgrade objective that can be
// afforded and placed; otherwise build or upgrade producers, first of any resource that is running down, then of
// the resource that holds up the next goal the longest (the launch pad, else the next research), going down the
// chain to the producers' own costs and components.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/console/AutoplayMoves.h"
#include "core/GridPos.h"
#include "economy/Stock.h"

class Autoplay {
public:
    enum class Schedule {
        Active, // plays without pause
        Casual, // 5 minutes every 4 hours through 16 waking hours, then 8 hours of sleep; offline in between
    };
    struct Settings {
        std::uint32_t seed = 1;
        Schedule schedule = Schedule::Active;
        double maxDays = 30.0;      // calendar days before it gives up
        std::string until;          // stop after the first milestone whose text contains this
        bool trace = false;         // print every action, not only the milestones
        bool continueSaved = false; // go on with the game saved in the data folder, when there is one
        bool byTouch = false;       // every move made by pressing the interface instead of console commands
        std::string shotsDir;       // by touch: a screenshot of each panel the first time it is seen
    };
    struct Result {
        bool won = false;
        bool stoppedAtMilestone = false;
        double gameSeconds = 0.0;     // time played with the app open plus credited idle time
        double calendarSeconds = 0.0; // the clock since the new game
        std::string reason;           // why it stopped without a launch
    };

    Autoplay(Settings settings, std::function<void(const std::string&)> print);
    Result Run();

private:
    void Milestone(const std::string& what);
    void Trace(const std::string& action);
    double CalendarSeconds() const;
    bool Launched() const;
    std::vector<Stock> Goal(std::string& name) const;
    std::string Stuck() const;

    bool Play(double seconds);
    void Act();
    void RaiseIdleBudget();
    void AssignWorkers();
    bool TryItems();
    bool TryExplore();
    bool TryResearch();
    bool TryLaunch();
    bool TryObjectives();
    bool TryBuildSomething();
    bool Increase(const std::string& resource, int depth);
    bool Build(const std::string& type);
    bool Upgrade(const std::string& type);

    Settings settings;
    std::function<void(const std::string&)> print;
    std::unique_ptr<AutoplayMoves> moves;
    GridPos start{};
    std::string lookingFor; // a building type that has no tile to stand on yet
    bool stopAtMilestone = false;
    double lastMilestoneGame = 0.0;
    double lastMilestoneCalendar = 0.0;
    bool resumeSchedule = false;  // a continued game's first day starts where its clock stands
    double playedThisVisit = 0.0; // of a continued game: seconds of its visit played before the save
};
