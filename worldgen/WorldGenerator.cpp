/*
 * Turns the world seed and a cell's coordinates into repeatable random numbers and island height
 * grids. The number functions all go through RawFromCell, which finds the raw state at one index
 * of the cell's stream, and then reduce it with Random::FromRaw. The island overloads check their
 * arguments and hand over to GenerateIsland, which samples noise, fades it away from the centre,
 * normalises it and bends it around a shoreline level. The two paths share only the seed, so
 * shaping an island moves no stream cursor.
 */
#include "worldgen/WorldGenerator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Clock.h"
#include "worldgen/Interpolate.h"
#include "worldgen/PerlinNoise.h"
#include "worldgen/Random.h"
#include "worldgen/Seed.h"
#include "worldgen/Truncate.h"

namespace WorldGeneration {

using Nymra::Random::Random;

WorldGenerator::WorldGenerator() : seed(Nymra::Random::Seed::CreateFromDateTime(engine::Clock::LocalNow())) {}

std::uint32_t WorldGenerator::CellStreamSeed(std::int32_t x, std::int32_t y) const {
    return Nymra::Random::Seed::CreateFromPoint(static_cast<double>(x), static_cast<double>(y), 0.5) * seed;
}

std::uint32_t WorldGenerator::RawFromCell(std::int32_t x, std::int32_t y, std::uint32_t index) const {
    if (streamMode == StreamMode::Literal) {
        Random r(CellStreamSeed(x, y));
        for (std::uint32_t i = 0; i < index; ++i) r.NextInt();
        r.NextInt();
        // The int from NextInt is dropped, because the state it leaves behind is the raw value, as
        // in the cached branch.
        return r.Seed();
    }
    // Both coordinates pass through uint32 first. Without that, y = -1 would sign-extend and
    // overwrite the half that holds x.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
    auto it = cursors.find(key);
    if (it == cursors.end()) {
        const std::uint32_t initial = CellStreamSeed(x, y);
        it = cursors.emplace(key, Cursor{initial, initial, 0}).first;
    }
    Cursor& cursor = it->second;
    // Every draw of the stream is one step of the same function, so a later index reads on from the cursor.
    if (index < cursor.steps) {
        // The stream only steps forward, so an index already passed restarts from the initial
        // state. After index 4, steps is 5: asking for 5 costs one step, while asking for 4 again
        // replays five.
        cursor.state = cursor.initial;
        cursor.steps = 0;
    }
    std::uint32_t s = cursor.state;
    // The counter is 64-bit so that the loop still ends when index is the largest 32-bit value.
    for (std::uint64_t i = cursor.steps; i <= index; ++i) s = Random::Lehmer(s);
    cursor.state = s;
    cursor.steps = static_cast<std::uint64_t>(index) + 1;
    return s;
}

std::int32_t WorldGenerator::GetRandomIntFromCell(std::int32_t x, std::int32_t y, std::uint32_t index) const {
    return Random::FromRaw(RawFromCell(x, y, index));
}

std::int32_t WorldGenerator::GetRandomIntFromCell(std::int32_t x, std::int32_t y, std::int32_t min, std::int32_t max,
                                                  std::uint32_t index) const {
    return Random::FromRaw(RawFromCell(x, y, index), min, max);
}

double WorldGenerator::GetRandomDoubleFromCell(std::int32_t x, std::int32_t y, double min, double max,
                                               std::uint32_t index) const {
    return Random::FromRaw(RawFromCell(x, y, index), min, max);
}

namespace {
void CheckRadius(double maxRadius) {
    // A radius of at least 1 makes R at least 1 in GenerateIsland, so the grid is never smaller
    // than 3 by 3.
    if (maxRadius < 1.0) throw std::invalid_argument("Error, maxRadius cannot be less than 1.");
}
void CheckTileCount(std::int32_t desiredTileCount) {
    if (desiredTileCount < 0) throw std::invalid_argument("Error, desiredTileCount cannot be negative");
}
void CheckSlope(double shorelineSlopeFactor) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(shorelineSlopeFactor > 0.0))
        throw std::invalid_argument("Error, shorelineSlopeFactor must be greater than 0.");
}
} // namespace

IslandGenerator WorldGenerator::GenerateIslandFromCell(std::int32_t x, std::int32_t y, const TerrainGradient& gradient,
                                                       double maxRadius) const {
    CheckRadius(maxRadius);
    // A tile count of -1 means no target. CheckTileCount refuses negatives, so callers cannot pass
    // it themselves.
    return GenerateIsland(x, y, gradient, maxRadius, -1, 1.0);
}

IslandGenerator WorldGenerator::GenerateIslandFromCell(std::int32_t x, std::int32_t y, const TerrainGradient& gradient,
                                                       double maxRadius, std::int32_t desiredTileCount) const {
    CheckRadius(maxRadius);
    CheckTileCount(desiredTileCount);
    return GenerateIsland(x, y, gradient, maxRadius, desiredTileCount, 1.0);
}

// The type of the last argument picks the overload: 2 is a tile count, 2.0 a slope factor.
IslandGenerator WorldGenerator::GenerateIslandFromCell(std::int32_t x, std::int32_t y, const TerrainGradient& gradient,
                                                       double maxRadius, double shorelineSlopeFactor) const {
    CheckRadius(maxRadius);
    CheckSlope(shorelineSlopeFactor);
    return GenerateIsland(x, y, gradient, maxRadius, -1, shorelineSlopeFactor);
}

IslandGenerator WorldGenerator::GenerateIslandFromCell(std::int32_t x, std::int32_t y, const TerrainGradient& gradient,
                                                       double maxRadius, std::int32_t desiredTileCount,
                                                       double shorelineSlopeFactor) const {
    CheckRadius(maxRadius);
    CheckTileCount(desiredTileCount);
    CheckSlope(shorelineSlopeFactor);
    return GenerateIsland(x, y, gradient, maxRadius, desiredTileCount, shorelineSlopeFactor);
}

IslandGenerator WorldGenerator::GenerateIsland(std::int32_t x, std::int32_t y, const TerrainGradient& gradient,
                                               double maxRadius, std::int32_t desiredTileCount,
                                               double shorelineSlopeFactor) const {
    const Nymra::Random::Noise::PerlinNoise noise(
        Nymra::Random::Seed::CreateFromPoint(static_cast<double>(x), static_cast<double>(y), 0.5) + seed);
    const std::int32_t R = Nymra::TruncToInt32(maxRadius);
    // The side is odd, so the island's centre falls exactly on cell (R, R).
    const std::int32_t n = 2 * R + 1;
    const auto size = static_cast<std::size_t>(n);
    // Row by row: row i, column j.
    std::vector<double> grid(size * size);

    const double scale = maxRadius * 0.5;
    // One octave: the octave sum is the plain noise (a zero's sign aside, which the shift below removes).
    std::vector<double> steps(size), noiseValues(size * size);
    // Dividing by half the radius stretches the noise with the island: for radius 10 the last step
    // is 20 / 5 = 4, and about 4 for larger ones too.
    for (std::int32_t k = 0; k < n; ++k) steps[static_cast<std::size_t>(k)] = k / scale;
    noise.NoisePlane(steps.data(), n, steps.data(), n, 0.5, noiseValues.data());
    double b = 0.0;
    for (std::int32_t i = 0; i < n; ++i) {
        for (std::int32_t j = 0; j < n; ++j) {
            const double v = noiseValues[static_cast<std::size_t>(i) * size + static_cast<std::size_t>(j)];
            double value = (v + 1.0) * 0.5;
            const std::int32_t d2 = (R - i) * (R - i) + (R - j) * (R - j);
            // Squared distance over squared radius, squared again below, keeps the middle nearly
            // flat and drops steeply near the rim: halfway out e is 0.25 and Linear receives
            // 0.9375, while at the full radius it receives 0.
            const double e = d2 / (maxRadius * maxRadius);
            const double f = Nymra::Interpolate::Linear(1.0 - e * e);
            value = f * value;
            b = std::max(b, value);
            grid[static_cast<std::size_t>(i) * size + static_cast<std::size_t>(j)] = value;
        }
    }
    // Every faded value can only be 0 when the noise is at its very lowest at the unfaded centre; the grid then
    // stays all water rather than being divided by zero.
    if (b > 0.0) {
        // Scales the highest value to 1, the upper end that the remapping of the higher values
        // below relies on.
        const double k = 1.0 / b;
        for (double& value : grid) value = k * value;
    }

    const std::int32_t N = n * n;
    const double range = gradient.Max() - gradient.Min();
    // L is where 0 lies between the gradient's ends, as a fraction: -50 to 150 gives 0.25. A
    // gradient with no range would divide by zero, so it gets 1.
    const double L = range == 0.0 ? 1.0 : (0.0 - gradient.Min()) / range;
    // Capped at N - 2 so that the rank below stays at 1 or more. The -1 passes through and leaves
    // T at L.
    const std::int32_t d = desiredTileCount < N - 1 ? desiredTileCount : N - 2;
    double T = L;
    if (d >= 0) {
        // Only the value at one rank is used, so the order among equal values does not matter.
        std::vector<double> sorted = grid;
        // In ascending order exactly d places follow this rank: N = 121 and d = 30 give rank 90.
        // Ties with T can leave fewer than d values above it, and d = 0 makes T the maximum, so
        // none are.
        const auto rank = sorted.begin() + (N - 1 - d);
        std::nth_element(sorted.begin(), rank, sorted.end());
        T = *rank;
    }

    const double s = shorelineSlopeFactor;
    for (double& v : grid) {
        if (v <= T) {
            // Equals L + s * (v - T), so T lands on L and a larger s deepens the water faster.
            // With L = 0.25, T = 0.6 and s = 2, 0.5 becomes 0.05, and 0.4 would be -0.15 and is
            // cut to 0.
            v = (1.0 - s) * L + ((L - T) + v) * s;
            if (v < 0.0) v = 0.0;
        } else {
            v = Nymra::Interpolate::Map(T, 1.0, L, 1.0, v);
        }
    }
    return IslandGenerator(n, n, std::move(grid), gradient);
}

} // namespace WorldGeneration
