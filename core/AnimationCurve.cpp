// A designer curve: key frames joined by cubic Hermite segments, evaluated as a function of time.
#include "core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // With equal times the slope below would divide by zero, so the curve holds valueStart and
    // valueEnd goes unused.
    if (timeStart == timeEnd) return Constant(timeStart, timeEnd, valueStart);
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // Both inner tangents equal the slope, which makes the cubic a straight line: from (0, 0) to
    // (2, 10) the slope is 5, and time 1 gives 1.25 + 5 - 1.25 = 5. The outer tangents are never
    // read.
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // NaN fails both range checks below, and upper_bound would then return end(), which must not
    // be dereferenced.
    if (std::isnan(time)) return keys.front().value;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; the segment runs from the key before it.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    // The range checks above keep next off both ends of the list. Among equal times this picks the
    // last key, so a step takes its new value at the step's own time.
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float span = k1.time - k0.time;
    if (span <= 0.0f) return k1.value;
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, while s runs from 0 to 1, so each is scaled by span.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}
