/*
 * Runs one frame step in a base component: the subclass's Count supplies a number and the base
 * writes it to the badge. Counts are taken afresh each frame, so nothing has to announce a change.
 * The shop feeder can decline, which leaves the badge alone.
 */
#include "ui/shell/AlertFeeders.h"

#include "core/SceneController.h"
#include "economy/ResourcePool.h"
#include "engine/SceneObject.h"
#include "progression/Exploration.h"
#include "progression/Inventory.h"
#include "progression/Objective.h"
#include "progression/Objectives.h"
#include "progression/Researches.h"
#include "progression/ResearchesData.h"
#include "ui/FreeChestShopItem.h"
#include "ui/IncreaseIdleTimeShopItem.h"
#include "ui/shell/panel_Alerts.h"

void AlertFeeder::OnCreate() {
    if (!alertsPanel) alertsPanel = Object().GetComponentInChildren<panel_Alerts>();
}

void AlertFeeder::LateUpdate() {
    int count = 0;
    if (alertsPanel && Count(count)) alertsPanel->SetAlertAmount(count);
}

bool ExplorePointsAlerts::Count(int& count) {
    count = Exploration::ExplorePointsAvailable();
    return true;
}

bool InventoryAlerts::Count(int& count) {
    count = Inventory::TotalCount();
    return true;
}

bool ObjectivesAlerts::Count(int& count) {
    count = 0;
    // A slot can be null and then counts as nothing.
    for (const auto& objective : Objectives::Current())
        if (objective && objective->IsComplete()) ++count;
    return true;
}

bool ResearchAlerts::Count(int& count) {
    count = 0;
    for (const Research& research : ResearchesData::ResearchList())
        if (!Researches::IsComplete(research.Type()) && research.Available() &&
            ResourcePool::CanAfford(research.Cost()))
            ++count;
    return true;
}

ShopAlerts::ShopAlerts()
    : freeChest(std::make_unique<FreeChestShopItem>()), idleTime(std::make_unique<IncreaseIdleTimeShopItem>()) {}

// Defined here, where both entry types are complete, as unique_ptr needs that to delete them.
ShopAlerts::~ShopAlerts() = default;

bool ShopAlerts::Count(int& count) {
    // Tested before entriesCount, so the badge keeps its last number while the shop menu is open,
    // even when a sum function is set.
    if (SceneController::CurrentMenuState() == "ShopMenu") return false;
    if (entriesCount) {
        count = entriesCount();
        return true;
    }
    // This feeder owns its free chest entry, so it updates the entry itself before reading the
    // count.
    freeChest->Update();
    count = freeChest->GetAlertCount() + idleTime->GetAlertCount();
    return true;
}
