// menu_InventoryController: the inventory menu, the list of the items the player holds; it follows the
// inventory while it is open.
#pragma once
#include "ui/Menu.h"

class panel_ItemList;

class menu_InventoryController : public Menu {
public:
    menu_InventoryController() { slideSeconds = 0.3f; }
    std::string StateKey() const override { return "InventoryMenu"; }
    static menu_InventoryController* Instance();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    panel_ItemList* itemList = nullptr;

protected:
    void OnOpen() override;
    void OnClosed() override;

private:
    static inline menu_InventoryController* instance = nullptr;
};
