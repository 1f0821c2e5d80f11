/*
 * Words the wait for the next explore point from a snapshot of the exploration model. The cap is
 * checked before the rate, so a full store shows the maximum text even with no workers.
 */
#include "ui/ExplorationTimeText.h"

#include <cmath>

#include <fmt/format.h>

#include "progression/Exploration.h"

std::string ExplorationProgress::TimeText() const {
    if (pointsActual >= cap) return "Maximum exploration points!";
    // Also keeps the division below from seeing a zero rate.
    if (!(pointsPerSecond > 0.0)) return "Assign available workers to exploration!";
    // Seconds per point times the share still missing, rounded up: at 0.01 points per second with
    // 0.25 gathered, 100 * 0.75 = 75, shown as "1 min 15 sec".
    const double t = std::ceil((1.0 / pointsPerSecond) * (1.0 - Fraction()));
    const double hours = std::floor(t / 3600.0);
    const double minutes = std::floor(t / 60.0 - hours * 60.0);
    const double seconds = std::ceil(t - std::floor(t / 60.0) * 60.0);
    const auto whole = [](double v) { return static_cast<long long>(v); };
    if (hours > 0.0) return fmt::format("{0} hr {1} min {2} sec", whole(hours), whole(minutes), whole(seconds));
    if (minutes > 0.0) return fmt::format("{0} min {1} sec", whole(minutes), whole(seconds));
    return fmt::format("{0} sec", whole(seconds));
}

std::string ExplorationProgress::PointsText() const { return fmt::format("{0}/{1} remaining", points, cap); }

ExplorationProgress ExplorationProgress::Current() {
    return {Exploration::ExplorePointsActual(), Exploration::ExplorePoints(), Exploration::ExplorePointsCap(),
            Exploration::ExplorePointsPerSecond()};
}
