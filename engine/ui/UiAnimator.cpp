/*
 * Plays named states on a UI element: each state has timed keys for scale, alpha, rotation,
 * position and texture, and events raised as time passes them. Update enters the first state if
 * none is active, moves the time on, then writes the sampled values to the element. States change
 * through Play, directly, by a trigger's transition or at the end of a state that names a next
 * one.
 */
#include "engine/ui/UiAnimator.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UiImage.h"

namespace engine {

namespace {
// CurrentState returns a reference, so the empty name needs storage that outlives the call.
const std::string noState;

// The value of one channel at a time: eased between the keys that set it, held outside them.
template <class T, class Get>
std::optional<T> Sample(const std::vector<UiAnimator::Key>& keys, float time, Get get) {
    // Keys must be listed in time order: this takes the last one reached and the first one still
    // ahead. Keys that leave the channel unset are passed over. With 1 at time 0 and 2 at 0.5,
    // time 0.2 gives 1.4.
    const UiAnimator::Key* before = nullptr;
    const UiAnimator::Key* after = nullptr;
    for (const auto& k : keys) {
        if (!get(k)) continue;
        if (k.time <= time)
            before = &k;
        else if (!after)
            after = &k;
    }
    // No key sets this channel, so Apply leaves the element's value as the previous state left it.
    if (!before && !after) return std::nullopt;
    if (!before) return *get(*after);
    if (!after || after->time <= before->time) return *get(*before);
    const float t = (time - before->time) / (after->time - before->time);
    return *get(*before) + (*get(*after) - *get(*before)) * t;
}
} // namespace

void UiAnimator::OnCreate() { Start(); }

void UiAnimator::Start() {
    // Components are often set up after they are added: the first state is entered once there is one.
    if (!target) target = Object().GetComponent<UiElement>();
    if (current < 0 && !states.empty()) Play(states.front().name);
}

bool UiAnimator::Play(const std::string& state) {
    if (!target && Attached()) target = Object().GetComponent<UiElement>();
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) {
            // State and time are set before the events are raised, so handlers see the new state.
            // Playing the current state restarts it.
            current = static_cast<int>(i);
            time = 0.0f;
            // Events at the very start fire on entering.
            for (const auto& e : states[i].events)
                if (e.time <= 0.0f) KeyFrame.Raise(e.name);
            Apply();
            return true;
        }
    return false;
}

bool UiAnimator::SetTrigger(const std::string& trigger) {
    Start();
    const std::string& from = CurrentState();
    // The first match in list order wins, so a transition with an empty from, which fits any
    // state, hides later ones for the same trigger.
    for (const auto& t : transitions)
        if (t.trigger == trigger && (t.from.empty() || t.from == from)) return Play(t.to);
    return false;
}

const std::string& UiAnimator::CurrentState() const { return Current() ? Current()->name : noState; }

void UiAnimator::Advance(float dt) {
    const State* state = Current();
    if (!state || dt <= 0.0f) return;
    const float start = time;
    float end = time + dt;
    const float length = state->length > 0 ? state->length : 0.0f;
    // Events in (start, end], wrapping once per loop.
    const auto fire = [&](float from, float to) {
        for (const auto& e : state->events)
            if (e.time > from && e.time <= to) KeyFrame.Raise(e.name);
    };
    if (state->loop && length > 0) {
        float t = time;
        float rest = dt;
        // With length 1, time 0.75 and dt 0.5, this fires (0.75, 1], then the events at 0, and
        // leaves 0.25 for the new round.
        while (t + rest >= length) {
            fire(t, length);
            rest -= length - t;
            t = 0.0f;
            fire(-1.0f, 0.0f); // the events at the start of the next round
        }
        fire(t, t + rest);
        time = t + rest;
        return;
    }
    // Once the time rests at length this range is empty, so events at the end do not repeat.
    fire(start, std::min(end, length));
    time = std::min(end, length);
    // A handler may have switched states during fire; next is then not followed.
    if (end >= length && !state->next.empty() && Current() == state) Play(state->next);
}

void UiAnimator::Apply() {
    const State* state = Current();
    if (!state || !target) return;
    const auto& keys = state->keys;
    if (auto v = Sample<Vec2>(keys, time, [](const Key& k) { return k.scale; })) target->localScale = *v;
    if (auto v = Sample<float>(keys, time, [](const Key& k) { return k.alpha; })) target->alpha = *v;
    if (auto v = Sample<float>(keys, time, [](const Key& k) { return k.rotation; })) target->rotation = *v;
    if (auto v = Sample<Vec2>(keys, time, [](const Key& k) { return k.position; })) target->SetAnchoredPosition(*v);
    if (auto* image = dynamic_cast<UiImage*>(target)) {
        // Textures switch at their key instead of easing; before the first one is reached, the
        // image keeps its own.
        const Key* shown = nullptr;
        for (const auto& k : keys)
            if (k.texture && k.time <= time) shown = &k;
        if (shown) image->texture = *shown->texture;
    }
}

// Apply runs even at speed 0, so other code's changes to an animated channel are overwritten each
// update.
void UiAnimator::Update() {
    Start();
    Advance(Time::DeltaTime() * speed);
    Apply();
}

} // namespace engine
