// Interpolators that move a float, a position (straight or along a quadratic Bézier curve) or a rotation from
// a start to an end over a duration, advancing on a ticker.
//
// Each start makes a new timer on the game ticker, whatever ticker the interpolator itself listens to; the
// interpolator reads that timer's time on each of its own ticks.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/AnimationCurve.h"
#include "core/Timer.h"
#include "core/Vec.h"

namespace engine {
class SceneObject;
}

struct Bezier3 {
    Vec3 Start;
    Vec3 Mid;
    Vec3 End;

    Bezier3(Vec3 start, Vec3 mid, Vec3 end) : Start(start), Mid(mid), End(end) {}
    // The quadratic Bézier point at `strength`; below 0 the start, above 1 the end.
    Vec3 GetPosition(float strength) const;
};

namespace Corvex::Lerp {

enum class RotationType { Quaternion = 0, Degrees = 1, Transform = 2 };
enum class Axis { x = 0, y = 1, z = 2 };

// What the position and rotation interpolators move.
class ISubject {
public:
    virtual ~ISubject() = default;
    virtual std::string Name() const = 0;
    virtual Vec3 Position(bool local) const = 0;
    virtual void SetPosition(Vec3 position, bool local) = 0;
    virtual Quat Rotation(bool local) const = 0;
    virtual void SetRotation(Quat rotation, bool local) = 0;
};

// A scene object as a subject. Scene transforms have no parent space, so local and world are the same; the
// rotation is the transform's turn about the screen normal (the quaternion's twist about z).
std::shared_ptr<ISubject> SubjectOf(engine::SceneObject& object);

// Keeps one tick handler of an owner on a ticker; a handler pending in a tick already under way is skipped
// once its owner is gone.
class TickSubscription {
public:
    TickSubscription() = default;
    TickSubscription(const TickSubscription&) = delete;
    TickSubscription& operator=(const TickSubscription&) = delete;
    ~TickSubscription();

    void Subscribe(Corvex::Ticker& ticker, std::function<void()> onTick);
    void Unsubscribe();
    bool Subscribed() const { return ticker != nullptr; }

private:
    Corvex::Ticker* ticker = nullptr;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

class FloatLerp {
public:
    using CallbackFunction = std::function<void()>;

    // `ticker` none means the game ticker.
    FloatLerp(Corvex::Ticker* ticker, float start, float end, float duration, bool startImmediately,
              std::optional<AnimationCurve> curve = std::nullopt);
    FloatLerp(const FloatLerp&) = delete;
    FloatLerp& operator=(const FloatLerp&) = delete;

    // Starts again from the start value (an active run is stopped first, dropping its callback).
    void Start(CallbackFunction callback = {});
    // Stops and drops the callback.
    void Stop();

    float StartValue() const { return start; }
    void SetStartValue(float value) { start = value; }
    float EndValue() const { return end; }
    void SetEndValue(float value) { end = value; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    const std::optional<AnimationCurve>& Curve() const { return curve; }
    void SetCurve(std::optional<AnimationCurve> value) { curve = std::move(value); }
    bool IsActive() const { return active; }
    float CurrentValue() const { return currentFloat; }
    Corvex::Ticker* Ticker() const { return ticker; }
    void SetTicker(Corvex::Ticker* value) { ticker = value; }
    const Corvex::Timer* Timer() const { return timer.get(); }

private:
    void OnTick();

    float start;
    float end;
    float duration;
    std::optional<AnimationCurve> curve;
    bool active = false;
    std::unique_ptr<Corvex::Timer> timer;
    float currentFloat;
    CallbackFunction callback;
    Corvex::Ticker* ticker;
    TickSubscription subscription;
};

class Vector3Lerp {
public:
    using CallbackFunction = std::function<void()>;

    Vector3Lerp(Corvex::Ticker* ticker, std::shared_ptr<ISubject> subject, Vec3 position, float duration,
                bool startImmediately, bool local, std::optional<AnimationCurve> curve = std::nullopt);
    // Along a quadratic Bézier curve from the subject's current world position through `bezierMidPoint`.
    Vector3Lerp(Corvex::Ticker* ticker, std::shared_ptr<ISubject> subject, Vec3 position, Vec3 bezierMidPoint,
                float duration, bool startImmediately, bool local, std::optional<AnimationCurve> curve);
    Vector3Lerp(const Vector3Lerp&) = delete;
    Vector3Lerp& operator=(const Vector3Lerp&) = delete;

    // Does nothing while active. The callback, when given, replaces the kept one.
    void Start(CallbackFunction callback = {});
    void Stop();

    ISubject* Subject() const { return subject.get(); }
    void SetSubject(std::shared_ptr<ISubject> value) { subject = std::move(value); }
    Vec3 EndPosition() const { return endPosition; }
    void SetEndPosition(Vec3 value) { endPosition = value; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    const std::optional<AnimationCurve>& Curve() const { return curve; }
    void SetCurve(std::optional<AnimationCurve> value) { curve = std::move(value); }
    const std::optional<Bezier3>& Bezier() const { return bezier; }
    bool IsActive() const { return active; }
    bool IsComplete() const { return complete; }
    Corvex::Ticker* Ticker() const { return ticker; }
    void SetTicker(Corvex::Ticker* value) { ticker = value; }

private:
    void OnTick();

    std::shared_ptr<ISubject> subject;
    Vec3 endPosition;
    float duration;
    std::optional<AnimationCurve> curve;
    std::optional<Bezier3> bezier;
    Vec3 startPosition{};
    bool active = false;
    bool complete = false;
    bool local;
    std::unique_ptr<Corvex::Timer> timer;
    CallbackFunction callback;
    Corvex::Ticker* ticker;
    TickSubscription subscription;
};

class QuaternionLerp {
public:
    using CallbackFunction = std::function<void()>;

    // To a rotation, by the component-wise (normalised, shorter way round) quaternion interpolation.
    QuaternionLerp(Corvex::Ticker* ticker, std::shared_ptr<ISubject> subject, Quat rotation, float duration,
                   bool startImmediately, bool localRotation);
    QuaternionLerp(Corvex::Ticker* ticker, std::shared_ptr<ISubject> subject, Quat rotation, float duration,
                   bool startImmediately, std::optional<AnimationCurve> curve, bool localRotation);
    // By `degrees` about one Euler axis, the other two angles of the start rotation kept.
    QuaternionLerp(Corvex::Ticker* ticker, std::shared_ptr<ISubject> subject, Axis axis, float degrees, float duration,
                   bool startImmediately, std::optional<AnimationCurve> curve, bool localRotation);
    // To the rotation another subject has when the run starts.
    QuaternionLerp(Corvex::Ticker* ticker, std::shared_ptr<ISubject> subject, std::shared_ptr<ISubject> target,
                   float duration, bool startImmediately, std::optional<AnimationCurve> curve, bool localRotation);
    QuaternionLerp(const QuaternionLerp&) = delete;
    QuaternionLerp& operator=(const QuaternionLerp&) = delete;

    // Does nothing while active; replaces the callback.
    void Start(CallbackFunction callback = {});
    // Stops and drops the callback.
    void Stop();

    RotationType GetRotationType() const { return rotationType; }
    Quat Rotation() const { return endRotation; }
    bool IsActive() const { return active; }
    bool Complete() const { return complete; }
    Corvex::Ticker* Ticker() const { return ticker; }
    void SetTicker(Corvex::Ticker* value) { ticker = value; }

    // Euler angles in degrees in [0, 360), in the engine convention (about z, then x, then y).
    static Vec3 EulerAngles(Quat rotation);
    static Quat FromEuler(Vec3 degrees);
    // Component-wise interpolation by t clamped to [0, 1], taking the shorter way round, normalised.
    static Quat Lerp(Quat from, Quat to, float t);

private:
    QuaternionLerp(Corvex::Ticker* ticker, std::shared_ptr<ISubject> subject, RotationType type, float duration,
                   std::optional<AnimationCurve> curve, bool localRotation);
    void OnTick();
    Quat RotationAt(float p) const;

    std::shared_ptr<ISubject> subject;
    RotationType rotationType;
    std::shared_ptr<ISubject> targetRotation;
    Axis axis = Axis::z;
    float degrees = 0.0f;
    float duration;
    std::optional<AnimationCurve> curve;
    Quat startRotation{};
    Quat endRotation{};
    bool localRotate;
    bool active = false;
    bool complete = false;
    std::unique_ptr<Corvex::Timer> timer;
    CallbackFunction callback;
    Corvex::Ticker* ticker;
    TickSubscription subscription;
};

} // namespace Corvex::Lerp
