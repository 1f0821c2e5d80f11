// The touch input component and its per-frame step.
#include "input/MobileInput.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Screen.h"

namespace Corvex {

// Each component created takes over as the registered one; Init does its work only the first time,
// so a scene loaded later reuses the drivers and states.
void MobileInput::OnCreate() {
    main = this;
    Init();
}

void MobileInput::Update() { Step(engine::Input::Touches()); }

void MobileInput::OnPause() { ReleaseAll(); }

void MobileInput::OnDestroy() {
    // A newer component may have registered itself before this one goes, and must then stay
    // registered.
    if (main == this) main = nullptr;
}

MobileInput* MobileInput::Main() {
    if (main != nullptr) return main;
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* object = scene->FindWithTag("MobileInput")) main = object->GetComponent<MobileInput>();
    return main;
}

InputMode MobileInput::Mode() {
    MobileInput* component = Main();
    return component != nullptr ? component->mode : InputMode::Pixel;
}

void MobileInput::Init() {
    // ResetInput leaves this flag set; ClearAll is what lets the body run again.
    if (initialized) return;
    initialized = true;
    // Slots 0 to 4 are for finger ids, and slot 5 (MedianSlot) is the median's.
    for (int i = 0; i < 6; ++i)
        if (!touchDrivers[i]) touchDrivers[i] = std::make_unique<TouchDriver>(i);
    machine = std::make_unique<StateMachine::StateMachine<TouchState>>();
    // The casts give the braced list one element type, which the loop needs to deduce it. The
    // states are static members, so their event handlers outlive a replaced machine.
    for (TouchState* state :
         {&zeroTouchState, static_cast<TouchState*>(&singleTouchState), static_cast<TouchState*>(&doubleTouchState),
          &tripleTouchState, &quadTouchState, &quintTouchState})
        machine->Add(state);
    machine->TransitionTo(TouchState::KeyFor(0));
}

void MobileInput::Step(const std::vector<engine::Touch>& frameTouches) {
    // Step is static, so it can be called before a component exists or after ClearAll.
    if (!machine) Init();
    // The three lists hold indices into this copy, so it is replaced together with them. Touches
    // in the phases Began, Moved, Ended give down {0}, continuing {1} and up {2}.
    touches = frameTouches;
    TouchesDown.clear();
    TouchesContinuous.clear();
    TouchesUp.clear();
    for (std::size_t i = 0; i < touches.size(); ++i) {
        switch (touches[i].phase) {
        case engine::TouchPhase::Began: TouchesDown.push_back(static_cast<int>(i)); break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled: TouchesUp.push_back(static_cast<int>(i)); break;
        default: TouchesContinuous.push_back(static_cast<int>(i)); break;
        }
    }
    machine->Update();
}

void MobileInput::ResetInput() {
    machine = std::make_unique<StateMachine::StateMachine<TouchState>>();
    TouchesDown.clear();
    TouchesContinuous.clear();
    TouchesUp.clear();
    CurrentMultiTouch = MultiTouch();
}

void MobileInput::ClearAll() {
    initialized = false;
    ResetInput();
    // Dropping the machine that ResetInput has just made lets the null check in Step lead back to
    // Init.
    machine.reset();
    for (auto& driver : touchDrivers) driver.reset();
    for (int n = 0; n <= MaxTouches; ++n) {
        TouchState* state = State(n);
        state->DownEvent.Clear();
        state->MoveEvent.Clear();
        state->UpEvent.Clear();
    }
    touches.clear();
}

void MobileInput::ReleaseAll() {
    for (auto& driver : touchDrivers)
        if (driver) driver->Release();
}

float MobileInput::ToModeUnit(float pixels) {
    const float height = static_cast<float>(engine::Screen::Height());
    // A screen without height would otherwise divide by zero below.
    if (height <= 0.0f) return 0.0f;
    switch (Mode()) {
    case InputMode::World2D: {
        // Without a camera the world unit falls back to the screen unit.
        engine::Camera* camera = engine::Camera::Main();
        float size = camera != nullptr ? camera->orthographicSize : 0.5f;
        // With a height of 1000 and a size of 5, 100 pixels are 100 / 1000 * 5 * 2 = 1 world unit.
        return pixels / height * size * 2.0f;
    }
    case InputMode::Screen: return pixels / height;
    default: return pixels;
    }
}

// Both axes are scaled by the screen height, so directions and proportions are kept.
Vec2 MobileInput::ToModeUnit(Vec2 pixels) { return {ToModeUnit(pixels.x), ToModeUnit(pixels.y)}; }

TouchDriver* MobileInput::DriverForFinger(int fingerId) {
    // Id 5 is refused although the array has that slot, because it holds the median.
    if (fingerId < 0 || fingerId >= MaxTouches) return nullptr;
    return touchDrivers[static_cast<std::size_t>(fingerId)].get();
}

TouchState* MobileInput::State(int touchCount) {
    switch (touchCount) {
    case 0: return &zeroTouchState;
    case 1: return &singleTouchState;
    case 2: return &doubleTouchState;
    case 3: return &tripleTouchState;
    case 4: return &quadTouchState;
    case 5: return &quintTouchState;
    default: return nullptr;
    }
}

} // namespace Corvex
