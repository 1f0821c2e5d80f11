// The seeded 32-bit hash-step generator from which all randomness of world generation comes.
#pragma once
#include <cstdint>

namespace Nymra::Random {

class Random {
public:
    // Seeded with the millisecond tick count.
    Random();
    explicit Random(std::int32_t seed) : seed(static_cast<std::uint32_t>(seed)) {}
    explicit Random(std::uint32_t seed) : seed(seed) {}

    std::uint32_t Seed() const { return seed; }
    void Seed(std::uint32_t value) { seed = value; }

    // The step function: the whole generator is s(n + 1) = Lehmer(s(n)).
    static constexpr std::uint32_t Lehmer(std::uint32_t s) {
        const std::uint32_t s1 = s - 517932011u;
        const std::uint64_t t = static_cast<std::uint64_t>(s1) * 0x4A39B70Du;
        const std::uint32_t m1 = static_cast<std::uint32_t>(t ^ (t >> 32));
        const std::uint64_t t2 = static_cast<std::uint64_t>(m1) * 0x12FAD5C9u;
        return static_cast<std::uint32_t>(t2 ^ (t2 >> 32));
    }

    // Every draw below advances the state by exactly one step, whatever its range.
    std::int32_t NextInt() { return FromRaw(Step()); }
    std::int32_t NextInt(std::int32_t max) { return FromRaw(Step(), max); }
    std::int32_t NextInt(std::int32_t min, std::int32_t max) { return FromRaw(Step(), min, max); }
    double NextDouble() { return Unit(Step()); }
    double NextDouble(double max) { return Unit(Step()) * max; }
    double NextDouble(double min, double max) { return FromRaw(Step(), min, max); }
    std::int32_t GetNextRange(std::int32_t min, std::int32_t max) { return NextInt(min, max); }
    double GetNextRange(double min, double max) { return NextDouble(min, max); }

    static std::int32_t Wrap(std::uint32_t value, std::int32_t min, std::int32_t max);
    static double Wrap(std::uint32_t value, double min, double max);

    // The results of the draws from one raw output, for callers that step the state themselves.
    static constexpr std::int32_t FromRaw(std::uint32_t out) { return static_cast<std::int32_t>(out % 2147483647u); }
    static constexpr std::int32_t FromRaw(std::uint32_t out, std::int32_t max) {
        if (max == 0) return 0;
        // The same remainder in 32 bits for the usual positive bound (a 64-bit division is much slower).
        if (max > 0) return static_cast<std::int32_t>(out % static_cast<std::uint32_t>(max));
        return static_cast<std::int32_t>(static_cast<std::int64_t>(out) % static_cast<std::int64_t>(max));
    }
    static constexpr std::int32_t FromRaw(std::uint32_t out, std::int32_t min, std::int32_t max) {
        const auto w = static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min));
        if (w == 0) return 0;
        const auto r = static_cast<std::uint32_t>(FromRaw(out, w));
        return static_cast<std::int32_t>(r + static_cast<std::uint32_t>(min));
    }
    static constexpr double Unit(std::uint32_t out) { return static_cast<double>(out) / 4294967295.0; }
    static constexpr double FromRaw(std::uint32_t out, double min, double max) { return (max - min) * Unit(out) + min; }

private:
    std::uint32_t Step() { return seed = Lehmer(seed); }

    std::uint32_t seed;
};

} // namespace Nymra::Random
