// A key-frame animator for an interface element (the chest opening, the stamp): named states, each a clip
// of key frames for the picture, scale, alpha, rotation and position; named triggers move between states;
// key-frame events call back by name. Advances with the frame's time.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/Vec.h"
#include "engine/Component.h"
#include "engine/Texture.h"

namespace engine {

class UiElement;
class UiImage;

class UiAnimator : public Component {
public:
    // Values a key sets; numbers ease linearly to the next key that sets them, pictures switch at the key.
    struct Key {
        float time = 0.0f;
        std::optional<TextureId> texture;
        std::optional<Vec2> scale;
        std::optional<float> alpha;
        std::optional<float> rotation;
        std::optional<Vec2> position; // anchored position, canvas units
    };
    struct KeyEvent {
        float time = 0.0f;
        std::string name;
    };
    struct State {
        std::string name;
        float length = 1.0f;
        bool loop = false;
        std::vector<Key> keys; // in time order
        std::vector<KeyEvent> events;
        std::string next; // entered when a clip that does not loop ends (empty: stay on its last frame)
    };
    struct Transition {
        std::string from; // empty: from any state
        std::string trigger;
        std::string to;
    };

    // The element animated; none: the element on the same object.
    UiElement* target = nullptr;
    std::vector<State> states; // the first is entered when created
    std::vector<Transition> transitions;
    float speed = 1.0f;

    // The key-frame events as they are passed, with their names.
    Event<const std::string&> KeyFrame;

    // Follows the first transition from the current state (or any) with this trigger; false if none.
    bool SetTrigger(const std::string& trigger);
    // Enters a state from its start.
    bool Play(const std::string& state);
    const std::string& CurrentState() const;
    float StateTime() const { return time; }

    void OnCreate() override;
    void Update() override;
    // Applies the clip at the current time to the target (done by Update; for tests and tools).
    void Apply();

private:
    const State* Current() const { return current >= 0 ? &states[static_cast<std::size_t>(current)] : nullptr; }
    void Advance(float dt);
    void Start();
    int current = -1;
    float time = 0.0f;
};

} // namespace engine
