/*
 * Builds the tab menus as tagged scene objects, plus a helper that can open one of them at launch.
 * The helper finds its menu by tag, so the tags given in AddTo are also the keys the launch option
 * accepts.
 */
#include "ui/GameMenus.h"

#include "core/LaunchOptions.h"
#include "core/SceneController.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "ui/menu_ExplorationController.h"
#include "ui/menu_InventoryController.h"
#include "ui/menu_ObjectivesController.h"
#include "ui/menu_ResearchControllerNEW.h"
#include "ui/menu_ShopController.h"

namespace GameMenus {

namespace {
// Opens the menu the command line names once the session plays (a few frames in).
class LaunchMenuOpener : public engine::Component {
public:
    void Update() override {
        // The first two updates only count; the third does the work.
        if (done || ++frames < 3) return;
        // Set before the lookup, so there is a single attempt even when it finds nothing.
        done = true;
        const std::string& key = LaunchOptions::Current().openMenu;
        if (key.empty()) return;
        // A key such as "ShopMenu" must match the tag exactly. An unknown tag, or an object
        // without a Menu, opens nothing.
        if (engine::SceneObject* object = Object().GetScene().FindWithTag(key))
            if (Menu* menu = object->GetComponent<Menu>()) SceneController::TransitionToMenuState(menu);
    }

private:
    int frames = 0;
    bool done = false;
};
} // namespace

void AddTo(engine::Scene& scene) {
    scene.CreateObject("ExplorationMenu", "ExplorationMenu").AddComponent<menu_ExplorationController>();
    scene.CreateObject("ResearchMenu", "ResearchMenu").AddComponent<menu_ResearchControllerNEW>();
    scene.CreateObject("InventoryMenu", "InventoryMenu").AddComponent<menu_InventoryController>();
    scene.CreateObject("ObjectivesMenu", "ObjectivesMenu").AddComponent<menu_ObjectivesController>();
    scene.CreateObject("ShopMenu", "ShopMenu").AddComponent<menu_ShopController>();
    scene.CreateObject("LaunchMenuOpener").AddComponent<LaunchMenuOpener>();
}

} // namespace GameMenus
