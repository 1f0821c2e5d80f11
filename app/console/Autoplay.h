// The playing bot: a new game played through the console's own rules with a simple, honest strategy, printing
// a timeline of milestones and the time to the first launch (or why it stopped).
#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>

class Autoplay {
public:
    enum class Schedule {
        Active, // plays without pause
        Casual, // 5 minutes every 4 hours through 16 waking hours, then 8 hours of sleep; offline in between
    };
    struct Settings {
        std::uint32_t seed = 1;
        Schedule schedule = Schedule::Active;
        double maxDays = 30.0;  // calendar days before it gives up
        std::string until;      // stop after the first milestone about this (a type name, "_" for blanks)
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
    void Milestone(const std::string& what, const std::string& subject);
    // One decision round: acts until nothing more can be done now; true when something was done.
    bool Act();
    bool TryBuildSomething();
    bool TryResearch();
    bool TryExplore();
    void AssignWorkers();
    bool Launched() const;

    Settings settings;
    std::function<void(const std::string&)> print;
    std::set<std::string> seen;
    bool stop = false;
    double startClock = 0.0;
};
