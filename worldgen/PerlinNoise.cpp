/*
 * Computes three-dimensional gradient noise from a permutation table that is filled, and for
 * seeded instances shuffled, at construction. A sample finds its lattice cell, picks a gradient
 * for each of the eight corners through the table and blends their contributions with faded
 * offsets. The plane version runs the same arithmetic over a grid of points at one z, sharing the
 * work per axis, so the two must be changed together. The octave methods add up samples at
 * changing frequencies and divide by the summed amplitudes.
 */
#include "worldgen/PerlinNoise.h"

#include <vector>

#include "worldgen/Interpolate.h"
#include "worldgen/Random.h"
#include "worldgen/Truncate.h"

namespace Nymra::Random::Noise {

namespace {
double DefaultFade(double x) { return Nymra::Interpolate::SmoothStep(x); }
double Lerp(double a, double b, double t) { return Nymra::Interpolate::Linear(a, b, t); }

// The hash modulo 12 indexes this list, so its length is tied to that divisor, and reordering the
// entries would change the noise of every table.
constexpr std::array<Nymra::Physics::Vector3D, 12> CubeEdgeGradients = {{{1, 1, 0},
                                                                         {-1, 1, 0},
                                                                         {1, -1, 0},
                                                                         {-1, -1, 0},
                                                                         {1, 0, 1},
                                                                         {-1, 0, 1},
                                                                         {1, 0, -1},
                                                                         {-1, 0, -1},
                                                                         {0, 1, 1},
                                                                         {0, -1, 1},
                                                                         {0, 1, -1},
                                                                         {0, -1, -1}}};

constexpr int TableLength = PerlinNoise::TableLength;

// The sample with the fade as a template parameter, so the usual fade is inlined rather than called.
template <class Fade>
double SampleWith(const std::array<std::int32_t, TableLength>& table, Fade fade, double x, double y, double z,
                  bool tiled, std::int32_t tileSize) {
    // Serves as a bit mask, which needs half the table length to be a power of two. With a half of
    // 256 the mask is 255, so lattice coordinate 300 becomes 44.
    constexpr std::int32_t m = TableLength / 2 - 1;
    const std::int32_t ix = TruncToInt32(x), iy = TruncToInt32(y), iz = TruncToInt32(z);
    const std::int32_t X = ix & m, Y = iy & m, Z = iz & m;
    // The upper corner may lie one past the mask. It needs no wrapping because the table's second
    // half repeats the first, so entry 256 of a 512-entry table equals entry 0.
    std::int32_t xs[2] = {X, X + 1}, ys[2] = {Y, Y + 1}, zs[2] = {Z, Z + 1};
    // Wraps both corners so that the pattern repeats: with tile size 4, lower corner 3 has upper
    // corner 4 % 4 = 0, the same lattice point that starts the next tile. A size of 0 leaves the
    // corners alone and avoids a modulo by zero.
    if (tiled && tileSize != 0) {
        for (int i = 0; i < 2; ++i) {
            xs[i] %= tileSize;
            ys[i] %= tileSize;
            zs[i] %= tileSize;
        }
    }
    // Offsets are taken from the unmasked integer parts, as the masked or tiled corners only serve
    // to look up gradients. For x = 300.25 the offset is 0.25.
    const double fx = x - ix, fy = y - iy, fz = z - iz;
    const double u = fade(fx), v = fade(fy), w = fade(fz);
    // Unchecked: a corner coordinate is at most m + 1 and the table holds values below 256, so no index
    // passes m + 1 + 255.
    static_assert(TableLength / 2 + 255 < TableLength);
    const auto at = [&table](std::int32_t i) { return table[static_cast<std::size_t>(i)]; };
    const auto n = [&](int i, int j, int k) {
        // Chains the lookups x, then y, then z, so each coordinate affects the final index.
        const auto& g = CubeEdgeGradients[static_cast<std::size_t>(at(zs[k] + at(ys[j] + at(xs[i]))) % 12)];
        // Dot product of the gradient with the vector from this corner to the sample. For gradient
        // (1, 1, 0) and offsets 0.25 and 0.5, corner (0, 0, 0) contributes 0.75.
        return (g.x * (fx - i) + g.y * (fy - j)) + g.z * (fz - k);
    };
    // Eight corner values shrink to four along x, then to two along y and to one along z.
    const double a = Lerp(n(0, 0, 0), n(1, 0, 0), u);
    const double b = Lerp(n(0, 1, 0), n(1, 1, 0), u);
    const double c = Lerp(n(0, 0, 1), n(1, 0, 1), u);
    const double d = Lerp(n(0, 1, 1), n(1, 1, 1), u);
    return Lerp(Lerp(a, b, v), Lerp(c, d, v), w);
}
} // namespace

// The table is a function-local static, so the returned reference stays valid for later callers.
const std::array<std::int32_t, 256>& PerlinNoise::ReferencePermutation() {
    static const std::array<std::int32_t, 256> table = {
        151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
        8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
        117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
        71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
        55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
        18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
        124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
        28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
        129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
        242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
        181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
        67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};
    return table;
}

const std::array<Nymra::Physics::Vector3D, 12>& PerlinNoise::Vectors() { return CubeEdgeGradients; }

PerlinNoise::PerlinNoise() : PerlinNoise(&DefaultFade) {}

PerlinNoise::PerlinNoise(std::uint32_t seed) : PerlinNoise(seed, &DefaultFade) {}

// Repeats the 256 reference entries over the full length, giving the doubled layout that the upper
// corners rely on. Without a seed the table stays like this, so such instances with the same fade
// produce the same noise.
PerlinNoise::PerlinNoise(InterpolationFunction fade) : interpolationFunction(fade) {
    const auto& reference = ReferencePermutation();
    for (int i = 0; i < TableLength; ++i) permutationTable[static_cast<std::size_t>(i)] = reference[i % 256];
}

// The delegated constructor fills the table first, so the shuffle starts from the same layout for
// each instance and a seed gives repeatable noise.
PerlinNoise::PerlinNoise(std::uint32_t seed, InterpolationFunction fade) : PerlinNoise(fade) {
    RandomizePermutationTable(seed);
}

// Shuffles the table as it currently stands, so a second call with the same seed continues from
// the earlier result instead of reproducing it. The number, order and range of the draws all shape
// the outcome; changing one of them changes the noise belonging to a seed.
void PerlinNoise::RandomizePermutationTable(std::uint32_t seed) {
    Nymra::Random::Random r(seed);
    constexpr int L = TableLength;
    constexpr int H = L / 2;
    if (L < 2) return;
    for (int i = 0; i < H; ++i) {
        // The draw covers the whole remaining table, not only the first half.
        const int j = i + r.NextInt(L - i);
        std::swap(permutationTable[static_cast<std::size_t>(i)], permutationTable[static_cast<std::size_t>(j)]);
    }
    // Swaps may have reached into the second half, so it is overwritten with the first to restore
    // the repetition.
    for (int i = 0; i < H; ++i)
        permutationTable[static_cast<std::size_t>(H + i)] = permutationTable[static_cast<std::size_t>(i)];
}

// Unlike the sampler, this neither masks its coordinates nor skips range checks: an index outside
// the table throws. The sums are made in 64 bits so that large coordinates cannot overflow before
// the check.
const Nymra::Physics::Vector3D& PerlinNoise::GetPermutationTableVector(std::int32_t x, std::int32_t y,
                                                                       std::int32_t z) const {
    const auto at = [this](std::int64_t i) { return permutationTable.at(static_cast<std::size_t>(i)); };
    const std::int32_t h = at(static_cast<std::int64_t>(z) + at(static_cast<std::int64_t>(y) + at(x)));
    return Vectors()[static_cast<std::size_t>(h % 12)];
}

const Nymra::Physics::Vector3D& PerlinNoise::GetPermutationTableVectorTiled(std::int32_t x, std::int32_t y,
                                                                            std::int32_t z,
                                                                            std::int32_t tileSize) const {
    // The remainder keeps the sign of the coordinate, so -1 with tile size 4 stays -1 and, as x,
    // fails the checked lookup.
    if (tileSize != 0) {
        x %= tileSize;
        y %= tileSize;
        z %= tileSize;
    }
    return GetPermutationTableVector(x, y, z);
}

// Recognizes the default fade by its address and passes an equivalent lambda that can be inlined;
// another fade is called through its pointer. Both branches run the same arithmetic.
double PerlinNoise::Sample(double x, double y, double z, bool tiled, std::int32_t tileSize) const {
    if (interpolationFunction == &DefaultFade)
        return SampleWith(
            permutationTable, [](double t) { return Nymra::Interpolate::SmoothStep(t); }, x, y, z, tiled, tileSize);
    return SampleWith(permutationTable, interpolationFunction, x, y, z, tiled, tileSize);
}

double PerlinNoise::Noise(double x, double y, double z) const { return Sample(x, y, z, false, 0); }

namespace {
// What one coordinate of a sample contributes: its two lattice corners, the offset within the cell and the
// faded offset (as SampleWith computes them).
struct Axis {
    std::int32_t corner[2];
    double offset;
    double faded;
};

// Splits one coordinate just as the sampler does, but without tiling, so planes are available only
// for untiled noise.
template <class Fade>
Axis AxisOf(double v, Fade fade) {
    constexpr std::int32_t m = TableLength / 2 - 1;
    const std::int32_t iv = TruncToInt32(v);
    const std::int32_t c = iv & m;
    const double f = v - iv;
    return Axis{{c, c + 1}, f, fade(f)};
}

// Fills the output row by row, so it needs room for xCount * yCount values. Columns and z are
// prepared once and each row once: a 100 x 50 plane takes 151 fades rather than the 15000 of
// separate samples.
template <class Fade>
void PlaneWith(const std::array<std::int32_t, TableLength>& table, Fade fade, const double* xs, int xCount,
               const double* ys, int yCount, double z, double* out) {
    const auto at = [&table](std::int32_t i) { return table[static_cast<std::size_t>(i)]; };
    std::vector<Axis> columns;
    columns.reserve(static_cast<std::size_t>(xCount));
    for (int j = 0; j < xCount; ++j) columns.push_back(AxisOf(xs[j], fade));
    const Axis zAxis = AxisOf(z, fade);
    const double fz = zAxis.offset, w = zAxis.faded;
    for (int i = 0; i < yCount; ++i) {
        const Axis row = AxisOf(ys[i], fade);
        const double fy = row.offset, v = row.faded;
        for (int j = 0; j < xCount; ++j) {
            const Axis& col = columns[static_cast<std::size_t>(j)];
            const double fx = col.offset, u = col.faded;
            // Keeps the sampler's lookup order and grouping of terms, since regrouping
            // floating-point sums could make a plane differ from single samples in the last
            // digits.
            const auto n = [&](int a, int b, int c) {
                const auto& g = CubeEdgeGradients[static_cast<std::size_t>(
                    at(zAxis.corner[c] + at(row.corner[b] + at(col.corner[a]))) % 12)];
                return (g.x * (fx - a) + g.y * (fy - b)) + g.z * (fz - c);
            };
            const double a = Lerp(n(0, 0, 0), n(1, 0, 0), u);
            const double b = Lerp(n(0, 1, 0), n(1, 1, 0), u);
            const double c = Lerp(n(0, 0, 1), n(1, 0, 1), u);
            const double d = Lerp(n(0, 1, 1), n(1, 1, 1), u);
            // With 10 columns, row 2 and column 3 land at index 23.
            out[static_cast<std::size_t>(i) * static_cast<std::size_t>(xCount) + static_cast<std::size_t>(j)] =
                Lerp(Lerp(a, b, v), Lerp(c, d, v), w);
        }
    }
}
} // namespace

void PerlinNoise::NoisePlane(const double* xs, int xCount, const double* ys, int yCount, double z, double* out) const {
    if (interpolationFunction == &DefaultFade)
        PlaneWith(
            permutationTable, [](double t) { return Nymra::Interpolate::SmoothStep(t); }, xs, xCount, ys, yCount, z,
            out);
    else
        PlaneWith(permutationTable, interpolationFunction, xs, xCount, ys, yCount, z, out);
}

double PerlinNoise::NoiseTiled(double x, double y, double z, std::int32_t tileSize) const {
    return Sample(x, y, z, true, tileSize);
}

// Dividing by the summed amplitudes keeps the result on the scale of a single sample. Three
// octaves with lacunarity 2 and persistence 0.5 use frequencies 1, 2, 4 and amplitudes 1, 0.5,
// 0.25, so the divisor is 1.75. At least one octave is needed, as none would give 0 / 0.
double PerlinNoise::NoiseOctaves(double x, double y, double z, std::int32_t octaveCount, double lacunarity,
                                 double persistence) const {
    double amplitude = 1.0, frequency = 1.0, sum = 0.0, total = 0.0;
    for (std::int32_t o = 0; o < octaveCount; ++o) {
        sum += amplitude * Noise(frequency * x, frequency * y, frequency * z);
        total += amplitude;
        amplitude *= persistence;
        frequency *= lacunarity;
    }
    return sum / total;
}

// The tile size applies to the scaled coordinates and does not grow with the frequency. With size
// 4 and lacunarity 2 the second octave repeats every 2 input units, which still fits a period of
// 4; a lacunarity of 1.5 would break that common period.
double PerlinNoise::NoiseOctavesTiled(double x, double y, double z, std::int32_t tileSize, std::int32_t octaveCount,
                                      double lacunarity, double persistence) const {
    double amplitude = 1.0, frequency = 1.0, sum = 0.0, total = 0.0;
    for (std::int32_t o = 0; o < octaveCount; ++o) {
        sum += amplitude * NoiseTiled(frequency * x, frequency * y, frequency * z, tileSize);
        total += amplitude;
        amplitude *= persistence;
        frequency *= lacunarity;
    }
    return sum / total;
}

} // namespace Nymra::Random::Noise
