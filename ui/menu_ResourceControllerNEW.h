// The session's entry point to the resource menu and bar: shown while the main loop runs; completed by the resource-menu work.
#pragma once
#include "engine/Component.h"

class menu_ResourceControllerNEW : public engine::Component {
public:
    // The registered one, else the component on the object tagged "ResourceMenu" (then cached).
    static menu_ResourceControllerNEW* Instance();

    void OnCreate() override;
    void OnDestroy() override;

    void In();
    void Out();
    bool Shown() const { return shown; }

private:
    static inline menu_ResourceControllerNEW* instance = nullptr;
    bool shown = false;
};
