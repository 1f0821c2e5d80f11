// A 2D affine map (rotation, scale, translation) from an element's local frame to the screen.
#pragma once
#include <cmath>

#include "core/Vec.h"

namespace engine {

struct UiAffine {
    // x' = a x + c y + tx, y' = b x + d y + ty
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static UiAffine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static UiAffine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static UiAffine Rotate(float degrees) {
        const float r = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(r);
        const float sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    friend UiAffine operator*(const UiAffine& m, const UiAffine& n) {
        return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
    bool AxisAligned() const { return b == 0.0f && c == 0.0f; }
    // The local point at a screen point (false when the map is degenerate, e.g. a zero scale).
    bool Invert(Vec2 p, Vec2& local) const {
        const float det = a * d - b * c;
        if (det == 0.0f) return false;
        const float x = p.x - tx;
        const float y = p.y - ty;
        local = {(d * x - c * y) / det, (-b * x + a * y) / det};
        return true;
    }
    // Counter-clockwise rotation of the local x axis, in degrees.
    float RotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
    friend bool operator==(const UiAffine&, const UiAffine&) = default;
};

} // namespace engine
