// A loaded scene: its objects in creation order, look-up by tag, and the frame's lifecycle calls.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/SceneObject.h"

namespace engine {

class Scene {
public:
    Scene(int index, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Delivers OnDisable and OnDestroy to every created component.
    ~Scene();

    int Index() const { return index; }
    const std::string& Name() const { return name; }
    // Unique for every scene made in the process (an address can be reused by the next scene).
    std::uint64_t Serial() const { return serial; }
    // Grows whenever objects or components are added, removed, reparented, reordered, activated or
    // enabled, so caches of the hierarchy (the interface layout) know when to rebuild.
    std::uint64_t StructureVersion() const { return structureVersion; }

    SceneObject& CreateObject(std::string objectName, std::string tag = "", SceneObject* parent = nullptr);

    // A template fills a fresh object (components, children); Instantiate makes one more copy of it.
    using Template = std::function<void(SceneObject&)>;
    SceneObject& Instantiate(const Template& fill, std::string objectName, SceneObject* parent = nullptr);

    // The first object with the tag, active or not (singletons look their component up through it).
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    SceneObject* Find(std::string_view objectName) const;

    // The first component of the type on any object, in creation order.
    template <class T>
    T* FindComponent() const {
        for (const auto& o : objects)
            if (!o->destroyed)
                if (auto* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    // Every component of the type on active objects, in scene order.
    template <class T>
    std::vector<T*> FindActiveComponents() const {
        std::vector<T*> found;
        for (const auto& o : objects) {
            if (o->destroyed || !o->ActiveInHierarchy()) continue;
            for (const auto& c : o->components)
                if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        }
        return found;
    }

    // Every active and enabled component of the type, in scene order, as a list kept until the hierarchy
    // next changes (StructureVersion): per-frame callers (drawing) walk the objects only after a change.
    // The list is valid until the next change.
    template <class T>
    const std::vector<T*>& LiveComponents() const {
        auto& slot = liveLists[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<LiveList<T>>();
        auto& list = static_cast<LiveList<T>&>(*slot);
        if (list.version != structureVersion) {
            list.items.clear();
            for (const auto& o : objects) {
                if (o->destroyed || !o->ActiveInHierarchy()) continue;
                for (const auto& c : o->components)
                    if (c->enabled)
                        if (auto* typed = dynamic_cast<T*>(c.get())) list.items.push_back(typed);
            }
            list.version = structureVersion;
        }
        return list.items;
    }

    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects; }

    // Frame loop side.
    void Start(); // after the builder: OnCreate and OnEnable of every active component
    bool Started() const { return started; }
    void Update(); // OnFirstFrame of the newcomers, then Update of each active component
    void LateUpdate();
    void Pause();
    void Resume();
    void FlushDestroyed(); // removes the objects destroyed during the frame

    // Activation changes reach the components through here.
    void RefreshActivation(SceneObject& root);

private:
    friend class SceneObject;
    friend class Component;
    void RefreshComponent(Component& component, bool objectActive);
    template <class F>
    void ForEachLive(F&& call);

    int index;
    std::string name;
    std::uint64_t serial;
    std::uint64_t structureVersion = 0;
    bool started = false;
    bool unloading = false;
    std::vector<std::unique_ptr<SceneObject>> objects;

    struct LiveListBase {
        virtual ~LiveListBase() = default;
        std::uint64_t version = ~std::uint64_t{0};
    };
    template <class T>
    struct LiveList : LiveListBase {
        std::vector<T*> items;
    };
    mutable std::unordered_map<std::type_index, std::unique_ptr<LiveListBase>> liveLists;
};

} // namespace engine
