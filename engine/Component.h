// Base of every scene component: the lifecycle calls the frame loop makes on it.
#pragma once

namespace engine {

class SceneObject;
class Scene;

// Calls, all on the main thread:
//   OnCreate      once, when the component's object is first active in a loaded scene (after the scene's
//                 builder has made every object, so components may look each other up);
//   OnEnable/OnDisable when the object becomes active / inactive in the hierarchy (or `enabled` changes);
//   OnFirstFrame  once, at the start of the first frame the component takes part in, before any Update of that frame;
//   Update        every frame while active and enabled, in scene order (objects in creation order, then components);
//   LateUpdate    every frame after all Updates;
//   OnPause/OnResume when the application is paused (focus lost, minimised, quitting) and resumed;
//   OnDestroy     when the object is destroyed or its scene unloaded (only if OnCreate ran).
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnFirstFrame() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnDestroy() {}

    SceneObject& Object() const { return *object; }
    bool Attached() const { return object != nullptr; }
    Scene& GetScene() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Active in the hierarchy and enabled: takes part in the frame's calls.
    bool IsActiveAndEnabled() const;
    bool Created() const { return created; }

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool firstFrameDone = false;
    bool live = false; // OnEnable delivered and OnDisable not yet
};

} // namespace engine
