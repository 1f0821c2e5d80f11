// clampedfloat: a single-precision fraction held within [0, 1] (efficiencies, productivities).
#pragma once
#include <functional>

struct clampedfloat {
    float value = 0.0f;

    clampedfloat() = default;
    clampedfloat(float v) : value(Clamp(v)) {} // NOLINT: implicit by design, like the float it stands for

    // NaN fails both comparisons and passes through unchanged.
    static float Clamp(float v) {
        if (v > 1.0f) return 1.0f;
        if (v < 0.0f) return 0.0f;
        return v;
    }

    operator float() const { return value; } // NOLINT
    // Truncates, so only a full 1.0 gives 1; 0.99 gives 0.
    explicit operator int() const { return static_cast<int>(value); }

    // The result is clamped again, so the order of steps matters: 0.7 + 0.6 stops at 1.0, and
    // taking 0.6 off then leaves 0.4, not 0.7.
    friend clampedfloat operator+(clampedfloat a, clampedfloat b) { return clampedfloat(a.value + b.value); }
    friend clampedfloat operator-(clampedfloat a, clampedfloat b) { return clampedfloat(a.value - b.value); }
    friend bool operator>(clampedfloat a, clampedfloat b) { return a.value > b.value; }
    friend bool operator<(clampedfloat a, clampedfloat b) { return a.value < b.value; }
    friend bool operator==(clampedfloat a, clampedfloat b) { return a.value == b.value; }
    friend bool operator!=(clampedfloat a, clampedfloat b) { return a.value != b.value; }
};

template <>
struct std::hash<clampedfloat> {
    // Hashes the same float that == compares, so equal values hash alike.
    std::size_t operator()(clampedfloat c) const noexcept { return std::hash<float>()(c.value); }
};
