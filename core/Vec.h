// Single-precision vectors and rotation quaternion of the engine's world space.
#pragma once
#include <cmath>

// A zero-initialised vector is the origin, and components are single floats, so Magnitude
// overflows to infinity once a square passes the float range, from about 1.8e19 upwards.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    // Compares each component exactly, without tolerance, so sums that differ only by rounding are
    // unequal.
    friend constexpr bool operator==(const Vec2&, const Vec2&) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    // The divisor is not checked: zero gives infinities or NaN, so callers rule it out first.
    friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
    float Magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend constexpr bool operator==(const Vec3&, const Vec3&) = default;
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // With w at 1 a default-constructed quaternion equals Identity(), a valid rotation that turns
    // nothing.
    float w = 1.0f;
    friend constexpr bool operator==(const Quat&, const Quat&) = default;
    static constexpr Quat Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
};
