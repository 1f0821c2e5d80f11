/*
 * Presents one building type as either buildable or locked, and starts its construction or info
 * message. SetBuildingData stores the type and calls UpdateUI, which derives costs, icon and
 * button flags; LateUpdate watches research and affordability and reruns UpdateUI when either
 * flips. The data pointer is borrowed, so the type table must outlive its use here.
 */
#include "ui/context/panel_ConstructBuildingNEW.h"

#include "audio/AudioUI.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"
#include "input/PlayerInput.h"
#include "map/Map.h"
#include "progression/Researches.h"
#include "rules/PlayRules.h"
#include "ui/NewBuildingNotification.h"
#include "ui/Notifications.h"
#include "ui/context/ContextMenuState.h"

void panel_ConstructBuildingNEW::SetBuildingData(const Building::Data* data) {
    buildingData = data;
    // Only the first process supplies the product icon; no data, no process or an unknown resource
    // leaves it empty.
    const Resource* product = data && !data->ResourceProcesses.empty()
                                  ? ResourcesData::GetDataOriginal(data->ResourceProcesses.front().resource)
                                  : nullptr;
    resourceIcon = product ? product->Sprite : std::string();
    displayName = data ? data->Name : std::string();
    canAfford = data && ResourcePool::CanAfford(data->ResourceCost);
    UpdateUI();
}

void panel_ConstructBuildingNEW::UpdateUI() {
    costControllers.clear();
    if (!buildingData) return;
    researched = Researches::IsComplete(buildingData->prerequisites);
    const MapTile* tile = Map::Selected();
    if (researched) {
        for (const Stock& cost : buildingData->ResourceCost) costControllers.emplace_back().SetCost(cost);
        buildingIcon = buildingData->Icon;
        infoEnabled = true;
        // An empty reason from the rules means building is allowed; without a selected tile the
        // button stays off.
        constructEnabled = tile && PlayRules::WhyNotBuild(buildingData->Type, tile->Position()).empty();
    } else {
        buildingIcon = UnknownResearchIcon;
        infoEnabled = false;
        constructEnabled = false;
    }
}

void panel_ConstructBuildingNEW::LateUpdate() {
    if (!buildingData) return;
    // Research is checked before recolouring because UpdateUI recreates the cost controllers, and
    // the new ones need their colours in the same pass.
    if (researched != Researches::IsComplete(buildingData->prerequisites)) UpdateUI();
    for (auto& cost : costControllers) cost.Recolour();
    const bool affordable = ResourcePool::CanAfford(buildingData->ResourceCost);
    // The rest runs only on a change: when stock goes from too little to enough, UpdateUI runs
    // once and later passes return here.
    if (affordable == canAfford) return;
    canAfford = affordable;
    UpdateUI();
}

void panel_ConstructBuildingNEW::BtnConstructBuilding() {
    const MapTile* tile = Map::Selected();
    if (!buildingData || !tile || !face || !face->AcceptsPresses()) return;
    // The rules are asked afresh, since constructEnabled may date from an earlier UpdateUI.
    if (!PlayRules::WhyNotBuild(buildingData->Type, tile->Position()).empty()) return;
    PlayRules::Build(buildingData->Type, tile->Position());
}

bool panel_ConstructBuildingNEW::BtnInfo() {
    if (!buildingData || !infoEnabled || !face || !face->AcceptsPresses()) return false;
    NewBuildingNotification* shown = Notifications::DisplayNotificationNewBuilding(buildingData->Type);
    if (!shown) return false;
    PlayerInput::TransitionTo(PlayerInput::LimitedState());
    // Input stays limited until the message closes. The callback captures nothing from this panel,
    // so it still works if the panel has been destroyed by then.
    shown->OnClose = [] { PlayerInput::TransitionTo(PlayerInput::PlayState()); };
    AudioUI::PlayNotification();
    return true;
}
