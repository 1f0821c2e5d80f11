/*
 * Carries changes of the object tree to the components as lifecycle calls. A scene owns its
 * objects in one flat list, while parent and child links are plain pointers across it. Activation,
 * reparenting and enabling raise structureVersion and end in RefreshComponent, which compares the
 * wanted state with the created and live flags and makes the missing calls. Nothing is delivered
 * until Start; destroyed objects stay in memory until FlushDestroyed, so pointers to them hold
 * until then.
 */
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

Scene& Component::GetScene() const { return object->GetScene(); }

bool Component::IsActiveAndEnabled() const { return object && enabled && object->ActiveInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Raised before the refresh, so that an OnEnable or OnDisable asking for LiveComponents gets a
    // list that already reflects the new flag.
    if (object) ++object->GetScene().structureVersion;
    if (object) object->GetScene().RefreshComponent(*this, object->ActiveInHierarchy());
}

SceneObject::SceneObject(Scene& scene, std::string name, std::string tag)
    : name(std::move(name)), tag(std::move(tag)), scene(&scene) {}

SceneObject::~SceneObject() { *self = nullptr; }

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent)
        if (!o->activeSelf) return false;
    return !destroyed;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    ++scene->structureVersion;
    scene->RefreshActivation(*this);
}

void SceneObject::SetParent(SceneObject* newParent) {
    for (SceneObject* p = newParent; p; p = p->parent)
        if (p == this) return; // never a cycle
    if (parent) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent = newParent;
    if (parent) parent->children.push_back(this);
    ++scene->structureVersion;
    scene->RefreshActivation(*this);
}

SceneObject* SceneObject::FindChild(std::string_view path) {
    SceneObject* at = this;
    while (at && !path.empty()) {
        // For "Content/Row" the first pass takes "Content" and leaves "Row"; with no slash left,
        // substr takes the remainder and the path becomes empty. There is no backtracking: if the
        // first "Content" has no "Row", a second "Content" is not tried.
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        SceneObject* next = nullptr;
        for (SceneObject* child : at->children)
            if (child->name == name) {
                next = child;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const auto at = std::find(siblings.begin(), siblings.end(), this);
    if (at == siblings.end()) return;
    siblings.erase(at);
    // Clamped after the erase, so the index counts places among the others: A of A, B, C moved to
    // 1 gives B, A, C, and an index above 2 puts it last.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
    ++scene->structureVersion;
}

std::size_t SceneObject::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    Component& added = *component;
    components.push_back(std::move(component));
    ++scene->structureVersion;
    if (scene->started) scene->RefreshComponent(added, ActiveInHierarchy());
}

void SceneObject::Destroy() {
    if (destroyed) return;
    ++scene->structureVersion;
    // Disable first, while the hierarchy still reads as before.
    for (auto* child : std::vector<SceneObject*>(children)) child->Destroy();
    for (auto& c : components)
        if (c->live) {
            // Cleared before the call, so that an OnDisable which deactivates its object or
            // disables its component brings no second OnDisable.
            c->live = false;
            c->OnDisable();
        }
    destroyed = true;
}

namespace {
std::uint64_t nextSceneSerial = 1;
}

Scene::Scene(int index, std::string name) : index(index), name(std::move(name)), serial(nextSceneSerial++) {}

Scene::~Scene() {
    // Handlers may still toggle objects; with this set, RefreshComponent delivers nothing more.
    // The OnDisable pass ends before the first OnDestroy, and the objects are freed after both
    // passes, so handlers can still reach each other's objects.
    unloading = true;
    for (auto& o : objects)
        for (auto& c : o->components)
            if (c->live) {
                c->live = false;
                c->OnDisable();
            }
    for (auto& o : objects)
        for (auto& c : o->components)
            if (c->created) {
                c->created = false;
                c->OnDestroy();
            }
}

SceneObject& Scene::CreateObject(std::string objectName, std::string tag, SceneObject* parent) {
    objects.push_back(std::make_unique<SceneObject>(*this, std::move(objectName), std::move(tag)));
    SceneObject& made = *objects.back();
    ++structureVersion;
    if (parent) {
        made.parent = parent;
        parent->children.push_back(&made);
    }
    return made;
}

SceneObject& Scene::Instantiate(const Template& fill, std::string objectName, SceneObject* parent) {
    // Built inactive so that its components are created together, once the template has filled it.
    SceneObject& made = CreateObject(std::move(objectName), "", parent);
    made.activeSelf = false;
    // With started off, a nested Instantiate inside the template saves and restores false, so its
    // components too wait for the outermost SetActive.
    const bool wasStarted = started;
    started = false;
    fill(made);
    started = wasStarted;
    made.SetActive(true);
    return made;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects)
        if (!o->destroyed && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (const auto& o : objects)
        if (!o->destroyed && o->tag == tag) found.push_back(o.get());
    return found;
}

SceneObject* Scene::Find(std::string_view objectName) const {
    for (const auto& o : objects)
        if (!o->destroyed && o->name == objectName) return o.get();
    return nullptr;
}

void Scene::RefreshComponent(Component& c, bool objectActive) {
    if (!started || unloading || c.object->destroyed) return;
    // OnCreate comes with the first activation of the object, even for a disabled component, and
    // does not repeat because created is set beforehand.
    if (objectActive && !c.created) {
        c.created = true;
        c.OnCreate();
    }
    // The enabled flag is read after OnCreate, so a component that disables itself there gets no
    // OnEnable.
    const bool shouldBeLive = objectActive && c.enabled && c.created;
    if (shouldBeLive && !c.live) {
        c.live = true;
        c.OnEnable();
    } else if (!shouldBeLive && c.live) {
        c.live = false;
        c.OnDisable();
    }
}

void Scene::RefreshActivation(SceneObject& root) {
    if (!started) return;
    const bool active = root.ActiveInHierarchy();
    // Index loops: a call may add components or children.
    for (std::size_t i = 0; i < root.components.size(); ++i) RefreshComponent(*root.components[i], active);
    for (std::size_t i = 0; i < root.children.size(); ++i) RefreshActivation(*root.children[i]);
}

void Scene::Start() {
    if (started) return;
    started = true;
    // Every OnCreate first, then the OnEnables, so that enabling may rely on every component being created.
    const std::size_t count = objects.size();
    // Objects made by an OnCreate lie beyond count; started is already true, so Attach creates and
    // enables their components at once if they are active.
    for (std::size_t i = 0; i < count && i < objects.size(); ++i) {
        SceneObject& o = *objects[i];
        if (!o.ActiveInHierarchy()) continue;
        for (std::size_t k = 0; k < o.components.size(); ++k) {
            Component& c = *o.components[k];
            if (!c.created) {
                c.created = true;
                c.OnCreate();
            }
        }
    }
    // A child is reached both through its parent and by its own entry; the second visit finds live
    // already set and does nothing.
    for (std::size_t i = 0; i < count && i < objects.size(); ++i) RefreshActivation(*objects[i]);
}

template <class F>
void Scene::ForEachLive(F&& call) {
    // Objects and components made during this pass wait for the next frame.
    const std::size_t count = objects.size();
    for (std::size_t i = 0; i < count; ++i) {
        SceneObject* o = objects[i].get();
        const std::size_t componentCount = o->components.size();
        for (std::size_t k = 0; k < componentCount; ++k) {
            Component& c = *o->components[k];
            // Checked right before each call, so a component disabled or destroyed earlier in the
            // pass is skipped.
            if (c.live && !o->destroyed && c.IsActiveAndEnabled()) call(c);
        }
    }
}

void Scene::Update() {
    ForEachLive([](Component& c) {
        if (!c.firstFrameDone) {
            c.firstFrameDone = true;
            c.OnFirstFrame();
        }
    });
    ForEachLive([](Component& c) {
        // A component made by an OnFirstFrame is met by this second pass but still lacks the flag,
        // so its Update waits for the next frame.
        if (c.firstFrameDone) c.Update();
    });
}

void Scene::LateUpdate() {
    ForEachLive([](Component& c) {
        if (c.firstFrameDone) c.LateUpdate();
    });
}

void Scene::Pause() {
    ForEachLive([](Component& c) { c.OnPause(); });
}

void Scene::Resume() {
    ForEachLive([](Component& c) { c.OnResume(); });
}

void Scene::FlushDestroyed() {
    bool any = false;
    for (const auto& o : objects) any = any || o->destroyed;
    // Leaving here keeps the version, and with it the cached lists, on frames where nothing was
    // destroyed.
    if (!any) return;
    ++structureVersion;
    for (auto& o : objects) {
        if (!o->destroyed) continue;
        for (auto& c : o->components)
            if (c->created) {
                c->created = false;
                c->OnDestroy();
            }
    }
    // Unlink from surviving parents before the objects go.
    for (auto& o : objects)
        if (o->destroyed && o->parent && !o->parent->destroyed) {
            // When the parent is going too, its child list goes with it and needs no edit.
            auto& siblings = o->parent->children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), o.get()), siblings.end());
        }
    std::erase_if(objects, [](const std::unique_ptr<SceneObject>& o) { return o->destroyed; });
}

} // namespace engine
