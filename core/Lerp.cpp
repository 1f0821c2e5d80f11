// Interpolators of floats, positions and rotations, advancing on a ticker.
#include "core/Lerp.h"

#include <cmath>
#include <numbers>

#include "engine/SceneObject.h"

// Mixes along both legs, then between the two results. With Start 0, Mid 10 and End 10, strength
// 0.5 gives a = 5, b = 10 and the result 7.5. Strengths outside 0 to 1 are held at the end points.
Vec3 Bezier3::GetPosition(float strength) const {
    if (strength > 1.0f) return End;
    if (strength < 0.0f) return Start;
    const Vec3 a = Start + (Mid - Start) * strength;
    const Vec3 b = Mid + (End - Mid) * strength;
    return a + (b - a) * strength;
}

namespace Corvex::Lerp {

namespace {

float Clamp01(float p) {
    if (!(p > 0.0f)) return 0.0f; // NaN too
    return p < 1.0f ? p : 1.0f;
}

// Progress of a run: the timer's time over the duration (a zero duration is done at once), through the curve.
float Progress(const Corvex::Timer& timer, float duration, const std::optional<AnimationCurve>& curve) {
    float p = duration > 0.0f ? timer.Time() / duration : 1.0f;
    // The result is not clamped, since a curve may leave 0 to 1; callers clamp it where they must.
    if (curve) p = curve->Evaluate(p);
    return p;
}

constexpr float DegreesPerRadian = static_cast<float>(180.0 / std::numbers::pi);
constexpr float RadiansPerDegree = static_cast<float>(std::numbers::pi / 180.0);

// The product applies b first, then a, so the order of the arguments matters.
Quat Multiply(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Brings an angle into 0 up to but not including 360. fmod keeps the sign, so -90 becomes 270. A
// tiny negative angle plus 360 can round to 360 itself, which the last line turns into 0.
float Positive(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d >= 360.0f ? 0.0f : d;
}

// Lets a scene object, whose rotation is a single angle in degrees, be driven through the
// quaternion interface. The local flag is ignored. It holds a plain pointer, so the object must
// outlive the subject.
class SceneObjectSubject : public ISubject {
public:
    explicit SceneObjectSubject(engine::SceneObject& object) : object(&object) {}
    std::string Name() const override { return object->name; }
    Vec3 Position(bool) const override { return object->transform.position; }
    void SetPosition(Vec3 position, bool) override { object->transform.position = position; }
    Quat Rotation(bool) const override {
        // A quaternion stores half the angle: 90 degrees gives z = w = 0.707.
        const float half = object->transform.rotation * RadiansPerDegree * 0.5f;
        return {0.0f, 0.0f, std::sin(half), std::cos(half)};
    }
    void SetRotation(Quat rotation, bool) override {
        // Reads back the turn about z alone; the x and y parts are dropped.
        object->transform.rotation = 2.0f * std::atan2(rotation.z, rotation.w) * DegreesPerRadian;
    }

private:
    engine::SceneObject* object;
};

} // namespace

std::shared_ptr<ISubject> SubjectOf(engine::SceneObject& object) {
    return std::make_shared<SceneObjectSubject>(object);
}

TickSubscription::~TickSubscription() { Unsubscribe(); }

void TickSubscription::Subscribe(Corvex::Ticker& target, std::function<void()> onTick) {
    // A subscription listens to one ticker at a time. For the same ticker no removal is needed,
    // because Add replaces the handler with the same owner.
    if (ticker && ticker != &target) Unsubscribe();
    ticker = &target;
    // The address held by alive is the handler's identity. A raise walks the list as it stood at
    // its start, so this handler can still be called after its subscription is destroyed; the weak
    // pointer has then expired and onTick, which may point into a dead object, is not run.
    target.TickEvent.Add(alive.get(), [weak = std::weak_ptr<int>(alive),
                                       onTick = std::move(onTick)](Corvex::Ticker*, const Corvex::TickEventArgs&) {
        if (weak.lock()) onTick();
    });
}

void TickSubscription::Unsubscribe() {
    // Makes repeated calls harmless: a finished run, Stop and the destructor may each unsubscribe.
    if (!ticker) return;
    ticker->TickEvent.Remove(alive.get());
    ticker = nullptr;
}

// ---------------------------------------------------------------------------------------------------------

FloatLerp::FloatLerp(Corvex::Ticker* ticker, float start, float end, float duration, bool startImmediately,
                     std::optional<AnimationCurve> curve)
    : start(start), end(end), duration(duration), curve(std::move(curve)), currentFloat(start), ticker(ticker) {
    if (startImmediately) Start();
}

void FloatLerp::Start(CallbackFunction newCallback) {
    // Starting again restarts the run. Stop clears the callback, so it has to come before the new
    // one is stored; the interrupted run's callback is never called.
    if (active) Stop();
    active = true;
    if (newCallback) callback = std::move(newCallback);
    timer = std::make_unique<Corvex::Timer>("FloatLerp Timer", duration, true, true);
    // Gives a right value before the first tick. A curve that begins at 0.25 makes a lerp from 10
    // to 20 begin at 12.5.
    currentFloat = curve ? start + (end - start) * Clamp01(curve->Evaluate(0.0f)) : start;
    // The handler captures this, so the lerp must stay at the same address while subscribed.
    // Without a ticker of its own it uses the game's.
    subscription.Subscribe(ticker ? *ticker : Corvex::Timer::GameTicker(), [this] { OnTick(); });
}

void FloatLerp::OnTick() {
    if (timer->IsComplete()) {
        active = false;
        // Lands exactly on end, even when the curve's last value is not 1.
        currentFloat = end;
        subscription.Unsubscribe();
        // The callback is taken out and cleared before it runs, so it can call Start with a new
        // callback without that one being wiped afterwards.
        CallbackFunction done = std::move(callback);
        callback = nullptr;
        if (done) done();
        return;
    }
    currentFloat = start + (end - start) * Clamp01(Progress(*timer, duration, curve));
}

// Leaves currentFloat where it was and drops the callback without calling it.
void FloatLerp::Stop() {
    active = false;
    callback = nullptr;
    subscription.Unsubscribe();
    if (timer) timer->Pause();
}

// ---------------------------------------------------------------------------------------------------------

Vector3Lerp::Vector3Lerp(Corvex::Ticker* ticker, std::shared_ptr<ISubject> subject, Vec3 position, float duration,
                         bool startImmediately, bool local, std::optional<AnimationCurve> curve)
    : subject(std::move(subject)), endPosition(position), duration(duration), curve(std::move(curve)), local(local),
      ticker(ticker) {
    if (startImmediately) Start();
}

Vector3Lerp::Vector3Lerp(Corvex::Ticker* ticker, std::shared_ptr<ISubject> subject, Vec3 position, Vec3 bezierMidPoint,
                         float duration, bool startImmediately, bool local, std::optional<AnimationCurve> curve)
    : subject(std::move(subject)), endPosition(position), duration(duration), curve(std::move(curve)), local(local),
      ticker(ticker) {
    // The path's first point is fixed here, not in Start. The parameter subject has already been
    // moved from, so the member must be read through this.
    bezier.emplace(this->subject->Position(false), bezierMidPoint, position);
    if (startImmediately) Start();
}

void Vector3Lerp::Start(CallbackFunction newCallback) {
    // Unlike FloatLerp, a running lerp ignores the call, including its new callback.
    if (active) return;
    active = true;
    complete = false;
    startPosition = subject->Position(local);
    timer = std::make_unique<Corvex::Timer>(subject->Name() + " Vector3 Lerp", duration, true, true);
    // Without a new callback the earlier one stays, as neither Stop nor the end of a run clears
    // it.
    if (newCallback) callback = std::move(newCallback);
    subscription.Subscribe(ticker ? *ticker : Corvex::Timer::GameTicker(), [this] { OnTick(); });
}

void Vector3Lerp::OnTick() {
    if (!timer->IsComplete()) {
        const float p = Progress(*timer, duration, curve);
        // The Bezier path takes the raw progress because GetPosition does its own limiting; the
        // straight path needs the clamp.
        const Vec3 position =
            bezier ? bezier->GetPosition(p) : startPosition + (endPosition - startPosition) * Clamp01(p);
        subject->SetPosition(position, local);
        return;
    }
    // The run is closed and the subject put on its exact end before the callback, so the callback
    // sees the final state and may start the next run.
    Stop();
    complete = true;
    subject->SetPosition(endPosition, local);
    // Calls a copy, so a Start from inside the callback can replace the member while the copy is
    // still running.
    if (CallbackFunction done = callback) done();
}

void Vector3Lerp::Stop() {
    active = false;
    subscription.Unsubscribe();
    if (timer) timer->Pause();
}

// ---------------------------------------------------------------------------------------------------------

QuaternionLerp::QuaternionLerp(Corvex::Ticker* ticker, std::shared_ptr<ISubject> subject, RotationType type,
                               float duration, std::optional<AnimationCurve> curve, bool localRotation)
    : subject(std::move(subject)), rotationType(type), duration(duration), curve(std::move(curve)),
      localRotate(localRotation), ticker(ticker) {}

QuaternionLerp::QuaternionLerp(Corvex::Ticker* ticker, std::shared_ptr<ISubject> subject, Quat rotation, float duration,
                               bool startImmediately, bool localRotation)
    : QuaternionLerp(ticker, std::move(subject), rotation, duration, startImmediately, std::nullopt, localRotation) {}

QuaternionLerp::QuaternionLerp(Corvex::Ticker* ticker, std::shared_ptr<ISubject> subject, Quat rotation, float duration,
                               bool startImmediately, std::optional<AnimationCurve> curve, bool localRotation)
    : QuaternionLerp(ticker, std::move(subject), RotationType::Quaternion, duration, std::move(curve), localRotation) {
    // The end must be stored before Start, which may run at once; the delegated constructor
    // therefore never starts by itself.
    endRotation = rotation;
    if (startImmediately) Start();
}

QuaternionLerp::QuaternionLerp(Corvex::Ticker* ticker, std::shared_ptr<ISubject> subject, Axis rotationAxis,
                               float rotationDegrees, float duration, bool startImmediately,
                               std::optional<AnimationCurve> curve, bool localRotation)
    : QuaternionLerp(ticker, std::move(subject), RotationType::Degrees, duration, std::move(curve), localRotation) {
    axis = rotationAxis;
    degrees = rotationDegrees;
    if (startImmediately) Start();
}

QuaternionLerp::QuaternionLerp(Corvex::Ticker* ticker, std::shared_ptr<ISubject> subject,
                               std::shared_ptr<ISubject> target, float duration, bool startImmediately,
                               std::optional<AnimationCurve> curve, bool localRotation)
    : QuaternionLerp(ticker, std::move(subject), RotationType::Transform, duration, std::move(curve), localRotation) {
    targetRotation = std::move(target);
    if (startImmediately) Start();
}

void QuaternionLerp::Start(CallbackFunction newCallback) {
    if (active) return;
    active = true;
    complete = false;
    startRotation = subject->Rotation(localRotate);
    // The target is read once per run, so turning it later does not bend a run under way. With no
    // target, endRotation stays as it was.
    if (rotationType == RotationType::Transform && targetRotation) endRotation = targetRotation->Rotation(localRotate);
    // Replaces the callback even with an empty one, so here a plain Start forgets the earlier
    // callback.
    callback = std::move(newCallback);
    timer = std::make_unique<Corvex::Timer>(subject->Name() + " Quaternion Lerp", duration, true, true);
    subscription.Subscribe(ticker ? *ticker : Corvex::Timer::GameTicker(), [this] { OnTick(); });
}

// Degrees mode adds the turn to the start's angle, so it can go past a full circle: from z = 30
// with 720 degrees, p = 0.25 gives 210. Here p is not clamped, so a curve can overshoot. The other
// modes blend along the shorter way and clamp.
Quat QuaternionLerp::RotationAt(float p) const {
    if (rotationType == RotationType::Degrees) {
        Vec3 angles = EulerAngles(startRotation);
        const float turn = p * degrees;
        switch (axis) {
        case Axis::x: angles.x += turn; break;
        case Axis::y: angles.y += turn; break;
        case Axis::z: angles.z += turn; break;
        }
        return FromEuler(angles);
    }
    return Lerp(startRotation, endRotation, p);
}

void QuaternionLerp::OnTick() {
    if (!timer->IsComplete()) {
        subject->SetRotation(RotationAt(Progress(*timer, duration, curve)), localRotate);
        return;
    }
    // In degrees mode the end is worked out from the start, since endRotation is not set for it;
    // full progress is used whatever the curve ends on.
    subject->SetRotation(rotationType == RotationType::Degrees ? RotationAt(1.0f) : endRotation, localRotate);
    active = false;
    // The flags are set and the handler removed before the callback, so it can start another run.
    complete = true;
    subscription.Unsubscribe();
    if (CallbackFunction done = callback) done();
}

void QuaternionLerp::Stop() {
    active = false;
    // A stopped rotation forgets its callback, whereas Vector3Lerp keeps its own.
    callback = nullptr;
    subscription.Unsubscribe();
    if (timer) timer->Pause();
}

Vec3 QuaternionLerp::EulerAngles(Quat q) {
    // Rotation about z first, then x, then y: q = qy * qx * qz.
    const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the sine slightly past 1, for which asin would return NaN.
    const float x = std::asin(sinX > 1.0f ? 1.0f : (sinX < -1.0f ? -1.0f : sinX));
    const float y = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    const float z = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    // Angles come back from 0 to 360, so a start of -90 is read as 270.
    return {Positive(x * DegreesPerRadian), Positive(y * DegreesPerRadian), Positive(z * DegreesPerRadian)};
}

Quat QuaternionLerp::FromEuler(Vec3 d) {
    const float hx = d.x * RadiansPerDegree * 0.5f;
    const float hy = d.y * RadiansPerDegree * 0.5f;
    const float hz = d.z * RadiansPerDegree * 0.5f;
    const Quat qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quat qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quat qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    // The order must match the one EulerAngles takes apart, or angles would change on the way
    // there and back.
    return Multiply(Multiply(qy, qx), qz);
}

Quat QuaternionLerp::Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    const float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    // A quaternion and its negative are the same rotation; flipping the sign when the dot product
    // is negative takes the shorter arc.
    const float sign = dot < 0.0f ? -1.0f : 1.0f;
    Quat q{from.x + (sign * to.x - from.x) * t, from.y + (sign * to.y - from.y) * t,
           from.z + (sign * to.z - from.z) * t, from.w + (sign * to.w - from.w) * t};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Blending shortens the quaternion, so it is scaled back to length 1. Halfway from no turn to
    // 90 degrees about z gives z = 0.354, w = 0.854 and length 0.924; scaled, that is 0.383 and
    // 0.924, a turn of 45 degrees. A zero length is left alone to avoid dividing by zero.
    if (length > 0.0f) q = {q.x / length, q.y / length, q.z / length, q.w / length};
    return q;
}

} // namespace Corvex::Lerp
