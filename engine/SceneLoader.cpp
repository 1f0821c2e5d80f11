/*
 * Keeps one current scene and swaps it for one made by a registered builder. LoadScene just notes
 * the index, which ApplyPendingLoad later hands to LoadNow; that unloads, builds and starts, in
 * this order.
 */
#include "engine/SceneLoader.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
struct Entry {
    std::string name;
    SceneLoader::Builder builder;
};
std::map<int, Entry>& Registry() {
    static std::map<int, Entry> registry;
    return registry;
}
std::unique_ptr<Scene> current;
std::optional<int> pending;
} // namespace

void SceneLoader::Register(int index, std::string name, Builder builder) {
    Registry()[index] = Entry{std::move(name), std::move(builder)};
}

bool SceneLoader::IsRegistered(int index) { return Registry().contains(index); }
void SceneLoader::ClearRegistry() { Registry().clear(); }

void SceneLoader::LoadScene(int index) {
    if (!IsRegistered(index)) throw std::out_of_range("Scene index " + std::to_string(index) + " is not registered");
    // A later request replaces an earlier one.
    pending = index;
}

bool SceneLoader::HasPendingLoad() { return pending.has_value(); }
Scene* SceneLoader::Current() { return current.get(); }

void SceneLoader::ApplyPendingLoad() {
    if (!pending) return;
    const int index = *pending;
    pending.reset();
    LoadNow(index);
}

void SceneLoader::LoadNow(int index) {
    const auto found = Registry().find(index);
    if (found == Registry().end())
        throw std::out_of_range("Scene index " + std::to_string(index) + " is not registered");
    // Comes after the look-up, so an unknown index throws with the old scene still running.
    Unload();
    current = std::make_unique<Scene>(index, found->second.name);
    found->second.builder(*current);
    current->Start();
}

void SceneLoader::Unload() {
    // Reset first, so that components being destroyed see no current scene.
    std::unique_ptr<Scene> old = std::move(current);
    old.reset();
    // Cleared last, which also drops a load requested by a component's OnDisable or OnDestroy
    // during the unload.
    pending.reset();
}

} // namespace engine
