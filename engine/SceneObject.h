// A scene object: name, tag, transform, active flag, parent and children, and its components.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Vec.h"
#include "engine/Component.h"

namespace engine {

struct Transform {
    Vec3 position{};       // world units
    float rotation = 0.0f; // degrees, counter-clockwise about the screen normal
    Vec3 scale{1.0f, 1.0f, 1.0f};
};

class SceneObject;

// A reference to a scene object that reads as none once the object is gone (destroyed, or its scene
// unloaded), for holders that outlive scenes (process-wide states, registries).
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(const SceneObject* object);
    SceneObject* Get() const {
        const auto alive = token.lock();
        return alive ? *alive : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    SceneObject* operator->() const { return Get(); }

private:
    std::weak_ptr<SceneObject*> token;
};

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name, std::string tag);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;
    std::string tag;
    Transform transform;

    Scene& GetScene() const { return *scene; }

    bool ActiveSelf() const { return activeSelf; }
    // Active itself and every parent active.
    bool ActiveInHierarchy() const;
    // Activation reaches the components at once: OnCreate (first time), OnEnable / OnDisable.
    void SetActive(bool active);

    SceneObject* Parent() const { return parent; }
    void SetParent(SceneObject* newParent);
    const std::vector<SceneObject*>& Children() const { return children; }
    // A descendant by the names of the objects below this one, "Content/Row" (the first of a name at each
    // step); none when missing.
    SceneObject* FindChild(std::string_view path);
    // Place among the parent's children (drawing order of interface elements); no effect without a parent.
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // Adds a component; once the scene is running it is created at once (if the object is active).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }

    // This object's component of the type, else the first one found depth-first among the children.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = true) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (auto* child : children)
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    ObjectRef Ref() const { return ObjectRef(this); }

    // Marks the object (and its children) for destruction at the end of the frame.
    void Destroy();
    bool Destroyed() const { return destroyed; }

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);

    Scene* scene;
    bool activeSelf = true;
    bool destroyed = false;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    friend class ObjectRef;
    std::shared_ptr<SceneObject*> self = std::make_shared<SceneObject*>(this);
};

inline ObjectRef::ObjectRef(const SceneObject* object) {
    if (object) token = object->self;
}

} // namespace engine
