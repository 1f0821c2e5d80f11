#include "ui/menu_ResourceControllerNEW.h"

#include "engine/Scene.h"
#include "engine/SceneLoader.h"

menu_ResourceControllerNEW* menu_ResourceControllerNEW::Instance() {
    if (instance) return instance;
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* object = scene->FindWithTag("ResourceMenu"))
            instance = object->GetComponent<menu_ResourceControllerNEW>();
    return instance;
}

void menu_ResourceControllerNEW::OnCreate() { instance = this; }

void menu_ResourceControllerNEW::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void menu_ResourceControllerNEW::In() { shown = true; }
void menu_ResourceControllerNEW::Out() { shown = false; }
