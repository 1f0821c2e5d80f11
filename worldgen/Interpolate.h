// Fades and remaps in single and double precision; the formulas and their operation order are fixed.
#pragma once
#include <cmath>

namespace Nymra {

class Interpolate {
public:
    using TransitionFunctionF = float (*)(float);
    using TransitionFunctionD = double (*)(double);

    template <class T>
    static T Linear(T x) {
        if (x < T(0)) return T(0);
        if (x > T(1)) return T(1);
        return x;
    }

    template <class T>
    static T SmoothStep(T x) {
        if (x < T(0)) return T(0);
        if (x > T(1)) return T(1);
        return x * x * (T(3) - (x + x));
    }

    template <class T>
    static T SmootherStep(T x) {
        if (x < T(0)) return T(0);
        if (x > T(1)) return T(1);
        return x * x * x * ((x * T(6) - T(15)) * x + T(10));
    }

    // One Newton step from a polynomial start: close to the inverse of SmoothStep, not exact.
    template <class T>
    static T InverseSmoothStep(T x) {
        if (x < T(0)) return T(0);
        if (x > T(1)) return T(1);
        const T c = x + x - T(1);
        const T p = c * (c * std::abs(c));
        const T a = c * T(0.45) + c * T(0.5) * (p * p + p * T(-0.9));
        return a - (c + a * (a * (a * T(4)) - T(3))) / (a * (a * T(12)) - T(3)) + T(0.5);
    }

    template <class T, class F>
    static T Custom(T first, T second, T x, F function) {
        return (second - first) * function(x) + first;
    }

    template <class T>
    static T Linear(T first, T second, T x) {
        return Custom(first, second, x, [](T v) { return Linear(v); });
    }
    template <class T>
    static T SmoothStep(T first, T second, T x) {
        return Custom(first, second, x, [](T v) { return SmoothStep(v); });
    }
    template <class T>
    static T SmootherStep(T first, T second, T x) {
        return Custom(first, second, x, [](T v) { return SmootherStep(v); });
    }
    template <class T>
    static T InverseSmoothStep(T first, T second, T x) {
        return Custom(first, second, x, [](T v) { return InverseSmoothStep(v); });
    }

    // x mapped from [first, second] onto [newFirst, newSecond], clamped to the new range.
    template <class T>
    static T Map(T first, T second, T newFirst, T newSecond, T x) {
        return Linear(newFirst, newSecond, (x - first) / (second - first));
    }
};

} // namespace Nymra
