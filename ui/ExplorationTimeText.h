// The exploration menu's line under its progress bar: how long until the next explore point.
#pragma once
#include <cstdint>
#include <string>

struct ExplorationProgress {
    double pointsActual = 0.0; // the points with their fraction
    std::int32_t points = 0;   // the whole points
    std::int32_t cap = 0;
    double pointsPerSecond = 0.0;

    // The fraction of the next point gathered so far.
    double Fraction() const { return pointsActual - points; }
    // "Maximum exploration points!" while capped; else the time to the next point ("{0} hr {1} min {2} sec",
    // "{0} min {1} sec" or "{0} sec") while points accrue; else the call to assign workers.
    std::string TimeText() const;
    // "{0}/{1} remaining".
    std::string PointsText() const;

    // The exploration model as it stands.
    static ExplorationProgress Current();
};
