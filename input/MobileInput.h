// Touch gestures: the platform's touch list sorted into new, continuing and ended touches every frame,
// and a state machine by finger count (0 to 5) that raises down, move and up events.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "core/StateMachine.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "input/InputMode.h"
#include "input/TouchDriver.h"
#include "input/TouchState.h"

namespace Corvex {

class MobileInput : public engine::Component {
public:
    using DownEventHandler = Event<const TouchDownEventArgs&>;
    using MoveEventHandler = Event<const TouchMoveEventArgs&>;
    using UpEventHandler = Event<const TouchUpEventArgs&>;

    static constexpr int MaxTouches = 5;
    static constexpr int MedianSlot = 5;

    // Designer setting of the component in the scene.
    InputMode mode = InputMode::World2D;

    void OnCreate() override;
    void Update() override;
    void OnPause() override;
    void OnDestroy() override;

    // The component: the one registered on creation, else the one on the object tagged "MobileInput".
    static MobileInput* Main();
    // Pixel when there is no component.
    static InputMode Mode();

    // Creates the drivers and states once per process and enters "0TouchState".
    static void Init();
    // One frame of touches: sorts them by phase and updates the machine.
    static void Step(const std::vector<engine::Touch>& touches);
    // A new, empty machine, empty lists and no two-finger record.
    static void ResetInput();
    // Releases every driver (the app was paused).
    static void ReleaseAll();
    // Forgets the machine, the drivers, the lists and every handler; the next Init starts afresh.
    static void ClearAll();

    // Pixels to the input mode's unit (World2D: / screen height * orthographic size * 2; Screen: / screen height).
    static float ToModeUnit(float pixels);
    static Vec2 ToModeUnit(Vec2 pixels);

    static const std::vector<engine::Touch>& Touches() { return touches; }
    static const std::array<std::unique_ptr<TouchDriver>, 6>& TouchDrivers() { return touchDrivers; }
    // The driver of a platform finger id, none when the id has no slot.
    static TouchDriver* DriverForFinger(int fingerId);
    static TouchDriver* Median() { return touchDrivers[MedianSlot].get(); }
    static StateMachine::StateMachine<TouchState>* Machine() { return machine.get(); }
    static TouchState* State(int touchCount);

    static DownEventHandler& SingleTouchDownEvent() { return singleTouchState.DownEvent; }
    static MoveEventHandler& SingleTouchMoveEvent() { return singleTouchState.MoveEvent; }
    static UpEventHandler& SingleTouchUpEvent() { return singleTouchState.UpEvent; }
    static DownEventHandler& DoubleTouchDownEvent() { return doubleTouchState.DownEvent; }
    static MoveEventHandler& DoubleTouchMoveEvent() { return doubleTouchState.MoveEvent; }
    static UpEventHandler& DoubleTouchUpEvent() { return doubleTouchState.UpEvent; }
    static DownEventHandler& TripleTouchDownEvent() { return tripleTouchState.DownEvent; }
    static MoveEventHandler& TripleTouchMoveEvent() { return tripleTouchState.MoveEvent; }
    static UpEventHandler& TripleTouchUpEvent() { return tripleTouchState.UpEvent; }
    static DownEventHandler& QuadTouchDownEvent() { return quadTouchState.DownEvent; }
    static MoveEventHandler& QuadTouchMoveEvent() { return quadTouchState.MoveEvent; }
    static UpEventHandler& QuadTouchUpEvent() { return quadTouchState.UpEvent; }
    static DownEventHandler& QuintTouchDownEvent() { return quintTouchState.DownEvent; }
    static MoveEventHandler& QuintTouchMoveEvent() { return quintTouchState.MoveEvent; }
    static UpEventHandler& QuintTouchUpEvent() { return quintTouchState.UpEvent; }

    static const SingleTouchState& Single() { return singleTouchState; }
    static const DoubleTouchState& Double() { return doubleTouchState; }

    // Indices into this frame's touch list, by phase.
    static inline std::vector<int> TouchesDown;
    static inline std::vector<int> TouchesContinuous;
    static inline std::vector<int> TouchesUp;
    // The record handed to move events.
    static inline MultiTouch CurrentMultiTouch;

private:
    static inline bool initialized = false;
    static inline MobileInput* main = nullptr;
    static inline std::unique_ptr<StateMachine::StateMachine<TouchState>> machine;
    static inline std::array<std::unique_ptr<TouchDriver>, 6> touchDrivers;
    static inline std::vector<engine::Touch> touches;
    static inline TouchState zeroTouchState{0};
    static inline SingleTouchState singleTouchState;
    static inline DoubleTouchState doubleTouchState;
    static inline TouchState tripleTouchState{3};
    static inline TouchState quadTouchState{4};
    static inline TouchState quintTouchState{5};
};

} // namespace Corvex
