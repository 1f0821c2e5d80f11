#include "ui/menu_ContextControllerNEW.h"

#include "engine/Scene.h"
#include "engine/SceneLoader.h"

menu_ContextControllerNEW* menu_ContextControllerNEW::Instance() {
    if (instance) return instance;
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* object = scene->FindWithTag("ContextMenu"))
            instance = object->GetComponent<menu_ContextControllerNEW>();
    return instance;
}

void menu_ContextControllerNEW::OnCreate() { instance = this; }

void menu_ContextControllerNEW::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void menu_ContextControllerNEW::In(Corvex::StateMachine::IStateMachine* stateMachine) {
    machine = stateMachine;
    active = true;
}

void menu_ContextControllerNEW::Out() {
    machine = nullptr;
    active = false;
}
