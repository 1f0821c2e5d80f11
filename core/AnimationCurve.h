// A designer curve: key frames joined by cubic Hermite segments, evaluated as a function of time.
#pragma once
#include <vector>

class AnimationCurve {
public:
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;  // slope arriving at the key
        float outTangent = 0.0f; // slope leaving the key
    };

    AnimationCurve() = default;
    // Keys are sorted by time (stably, so equal times keep their order: a step).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Before the first key the first value, after the last key the last value; no keys give 0.
    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }

    const std::vector<Keyframe>& Keys() const { return keys; }

private:
    std::vector<Keyframe> keys;
};
