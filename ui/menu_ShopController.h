// menu_ShopController: the shop, shown at once: the free bronze chest with its countdown and the raise of
// the idle-time budget. Its entries' alert counts feed the shop tab's badge.
#pragma once
#include <vector>

#include "ui/FreeChestShopItem.h"
#include "ui/IncreaseIdleTimeShopItem.h"
#include "ui/Menu.h"

namespace engine {
class UiButton;
class UiText;
} // namespace engine

class menu_ShopController : public Menu {
public:
    menu_ShopController() { slideSeconds = 0.0f; }
    std::string StateKey() const override { return "ShopMenu"; }
    static menu_ShopController* Instance();

    void OnCreate() override;
    // The shop tab's badge counts these entries.
    void OnFirstFrame() override;
    void OnDestroy() override;
    // Every frame, open or not: the free chest's countdown (its alert count follows it).
    void Update() override;

    // The sum of the entries' alert counts.
    int AlertCount() const;

    FreeChestShopItem freeChest;
    IncreaseIdleTimeShopItem idleTime;
    std::vector<ShopItem*> shopItems{&freeChest, &idleTime};

protected:
    void OnOpen() override;

private:
    void Show();
    static inline menu_ShopController* instance = nullptr;
    engine::UiButton* chestButton = nullptr;
    engine::UiText* chestCountdown = nullptr;
    engine::UiButton* idleButton = nullptr;
    engine::UiText* idleCurrent = nullptr;
};
