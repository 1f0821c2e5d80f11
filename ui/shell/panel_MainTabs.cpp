/*
 * Gives access to the tab bar and toggles menus by tag. The bar registers itself on creation, and
 * Instance searches the current scene when none is registered. ToggleMenu looks its menu up on
 * each call.
 */
#include "ui/shell/panel_MainTabs.h"

#include "core/Log.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "ui/Menu.h"

panel_MainTabs* panel_MainTabs::Instance() {
    if (instance) return instance;
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* object = scene->FindWithTag("MainTabs"))
            instance = object->GetComponent<panel_MainTabs>();
    return instance;
}

void panel_MainTabs::OnCreate() { instance = this; }

void panel_MainTabs::OnDestroy() {
    // Another bar may have registered since; its pointer must survive this one's end.
    if (instance == this) instance = nullptr;
}

void panel_MainTabs::ToggleMenu(const std::string& menuTag) {
    engine::Scene* scene = engine::SceneLoader::Current();
    engine::SceneObject* object = scene ? scene->FindWithTag(menuTag) : nullptr;
    Menu* menu = object ? object->GetComponent<Menu>() : nullptr;
    if (!menu) {
        Log::Print("(panel_MainTabs.ToggleMenu) No menu tagged {0} yet.", menuTag);
        return;
    }
    menu->Toggle();
}
