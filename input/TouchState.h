// One state of the touch machine: the number of fingers on the screen, their drivers and its events.
#pragma once
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/StateMachine.h"
#include "core/Vec.h"
#include "input/TouchEventArgs.h"

namespace Corvex {

// Declared only by name: the header stores and returns pointers to drivers and needs no more of
// the type.
class TouchDriver;

// The finger count is the state's identity: StateKey() derives the key from it through KeyFor().
// The per-update hook is empty here, and the one- and two-finger states below override it.
class TouchState : public StateMachine::IState {
public:
    explicit TouchState(int touchCount) : touchCount(touchCount) {}

    int TouchCount() const { return touchCount; }
    // Returns a reference to the state's own list, so a caller that holds on to it sees later
    // changes; copy it first when working on a fixed set.
    virtual const std::vector<TouchDriver*>& Drivers() const { return drivers; }
    // The last of the drivers (none before the state was entered).
    virtual TouchDriver* LastTouch() const { return drivers.empty() ? nullptr : drivers.back(); }
    std::string StateKey() const override { return KeyFor(touchCount); }
    // Null until a machine has been stored, as the field starts out null.
    StateMachine::IStateMachine* StateMachine() const override { return machine; }

    // The three Invoke methods are virtual so that a derived state can add work around the raise;
    // here they pass the arguments on unchanged.
    virtual void InvokeDownEvent(const TouchDownEventArgs& e) { DownEvent.Raise(e); }
    virtual void InvokeMoveEvent(const TouchMoveEventArgs& e) { MoveEvent.Raise(e); }
    virtual void InvokeUpEvent(const TouchUpEventArgs& e) { UpEvent.Raise(e); }

    bool CheckTransitions() override;
    void In(StateMachine::IStateMachine* machine) override;
    void Out() override;
    void UpdateState() override {}

    // Static, so a key can be made from a finger count without having a state for that count.
    static std::string KeyFor(int touchCount);

    Event<const TouchDownEventArgs&> DownEvent;
    Event<const TouchMoveEventArgs&> MoveEvent;
    Event<const TouchUpEventArgs&> UpEvent;

protected:
    TouchDownEventArgs MakeDownArgs() const;
    TouchUpEventArgs MakeUpArgs() const;

    int touchCount;
    // Plain pointers: destroying the state does not destroy the drivers. The order matters,
    // because LastTouch() takes the back element.
    std::vector<TouchDriver*> drivers;
    StateMachine::IStateMachine* machine = nullptr;
};

class SingleTouchState : public TouchState {
public:
    SingleTouchState() : TouchState(1) {}
    bool CheckTransitions() override { return TouchState::CheckTransitions(); }
    void In(StateMachine::IStateMachine* machine) override;
    void UpdateState() override;
    void Out() override { TouchState::Out(); }
};

class DoubleTouchState : public TouchState {
public:
    DoubleTouchState() : TouchState(2) {}
    void In(StateMachine::IStateMachine* machine) override;
    void UpdateState() override;
    void Out() override { TouchState::Out(); }

    // Distance between the two fingers.
    float PixelDistance() const { return pixelDistance; }
    float Distance() const;
    float DeltaPixelDistance() const { return deltaPixelDistance; }
    float DeltaDistance() const;
    // Twist in degrees; counter-clockwise on the screen is negative.
    float TotalRotation() const { return totalRotation; }
    float DeltaRotation() const { return deltaRotation; }

private:
    // The measurements start at zero, so the inline getters return 0 until something has been
    // measured.
    float pixelDistance = 0.0f;
    float distance = 0.0f;
    float deltaPixelDistance = 0.0f;
    float deltaDistance = 0.0f;
    Vec2 lastVector{};
    float totalRotation = 0.0f;
    float deltaRotation = 0.0f;
};

} // namespace Corvex
