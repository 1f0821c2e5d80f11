// menu_ObjectivesController: the objectives menu, the two objective slots; a claimed slot slides to its
// next task.
#pragma once
#include <array>

#include "ui/Menu.h"

class Objective;
class panel_ObjectiveSlot;

class menu_ObjectivesController : public Menu {
public:
    menu_ObjectivesController() { slideSeconds = 0.6f; }
    std::string StateKey() const override { return "ObjectivesMenu"; }
    static menu_ObjectivesController* Instance();

    void OnCreate() override;
    void OnDestroy() override;

    std::array<panel_ObjectiveSlot*, 2> objectiveSlots{};

protected:
    void OnOpen() override;
    void OnClosed() override;

private:
    void OnObjectiveComplete(Objective& objective);
    static inline menu_ObjectivesController* instance = nullptr;
};
