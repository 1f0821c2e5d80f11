#include "ui/TutorialHandler.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "audio/AudioMusic.h"
#include "core/DataTable.h"
#include "core/DesignerData.h"
#include "core/Log.h"
#include "core/SceneController.h"
#include "economy/Building.h"
#include "economy/Buildings.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "input/PlayerInput.h"
#include "map/Map.h"
#include "persistence/ReturningPlayerMessage.h"
#include "ui/Config.h"
#include "ui/Notifications.h"
#include "ui/effects/PointerAnimator.h"
#include "ui/menu_ResourceControllerNEW.h"
#include "worldgen/World.h"

bool TutorialHandler::TutorialComplete() { return engine::Settings::GetInt("tutWelcome", 0) > 0; }

void TutorialHandler::StartScene() {
    ++startSceneCalls;
    if (instance)
        instance->StartTutorial();
    else
        startPending = true;
}

void TutorialHandler::WatchMenus() {
    if (instance && !instance->MenusComplete()) instance->SubscribeMenus();
}

void TutorialHandler::ResetTutorial() {
    for (const char* key : Keys) engine::Settings::SetInt(key, 0);
}

void TutorialHandler::MarkComplete() {
    for (const char* key : Keys) engine::Settings::SetInt(key, 1);
    TutorialHandler* handler = instance;
    if (!handler) return;
    handler->tutObjectives = handler->tutExploration = handler->tutResearch = handler->tutInventory = handler->tutShop =
        true;
    if (auto* menus = SceneController::MenuState()) menus->TransitionEvent.RemoveAll(handler);
    TutorialNotification& message = Notifications::Tutorial();
    if (message.Visible()) {
        message.OnAccept = message.OnCancel = message.OnClose = nullptr;
        message.Close();
    }
    handler->EndWelcomeSequence(true);
    handler->tutWelcome = true;
}

void TutorialHandler::ClearAll() {
    startSceneCalls = 0;
    startPending = false;
}

void TutorialHandler::LoadMessages() {
    const std::pair<const char*, TutorialNotificationMessage*> slots[] = {
        {"msgWelcome", &msgWelcome},
        {"msgBuildAFarm", &msgBuildAFarm},
        {"msgFarmCompleted", &msgFarmCompleted},
        {"msgResourceMenu", &msgResourceMenu},
        {"msgLookAround", &msgLookAround},
        {"msgObjectivesMenu", &msgObjectivesMenu},
        {"msgExplorationMenu", &msgExplorationMenu},
        {"msgAssigningExplorers", &msgAssigningExplorers},
        {"msgResearchMenu", &msgResearchMenu},
        {"msgInventoryMenu", &msgInventoryMenu},
        {"msgShopMenu", &msgShopMenu},
        {"msgGoodLuck", &msgGoodLuck},
    };
    try {
        const nlohmann::json list = DataTable::ReadListFile(DesignerData::File("tutorial.json").string(), "messages");
        for (const auto& entry : list) {
            const std::string key = entry.value("key", "");
            for (const auto& [name, message] : slots) {
                if (key != name) continue;
                message->title = entry.value("title", "");
                message->message = entry.value("message", "");
                if (entry.contains("offset") && entry["offset"].is_array() && entry["offset"].size() == 2)
                    message->offset = {entry["offset"][0].get<float>(), entry["offset"][1].get<float>()};
            }
        }
    } catch (const std::exception& e) {
        // Without its messages the tutorial ends at its first step, leaving the game playable.
        Log::PrintError("(TutorialHandler.LoadMessages) {0}", e.what());
    }
}

void TutorialHandler::OnCreate() {
    if (instance && instance != this) return;
    instance = this;
    tutWelcome = engine::Settings::GetInt("tutWelcome", 0) > 0;
    tutObjectives = engine::Settings::GetInt("tutObjectives", 0) > 0;
    tutExploration = engine::Settings::GetInt("tutExploration", 0) > 0;
    tutResearch = engine::Settings::GetInt("tutResearch", 0) > 0;
    tutInventory = engine::Settings::GetInt("tutInventory", 0) > 0;
    tutShop = engine::Settings::GetInt("tutShop", 0) > 0;
    LoadMessages();
    // The usual return opens with the welcome-back message instead of the start: first menu openings still
    // to come are watched once it has closed.
    ReturningPlayerMessage::ClosedEvent.Add(this, [] { WatchMenus(); });
    if (startPending) {
        startPending = false;
        StartTutorial();
    }
}

void TutorialHandler::OnDestroy() {
    UnsubscribeWelcomeHandlers();
    ReturningPlayerMessage::ClosedEvent.RemoveAll(this);
    if (auto* menus = SceneController::MenuState()) menus->TransitionEvent.RemoveAll(this);
    if (instance == this) instance = nullptr;
}

void TutorialHandler::LateUpdate() {
    if (pointToStartingLocation) PointAtStart();
}

void TutorialHandler::StartTutorial() {
    if (!tutWelcome) StartWelcomeSequence();
    if (!MenusComplete()) SubscribeMenus();
}

void TutorialHandler::SubscribeMenus() {
    if (auto* menus = SceneController::MenuState())
        menus->TransitionEvent.Add(
            this, [this](Corvex::StateMachine::IState*, Corvex::StateMachine::IState* next) { OnMenuChanged(next); });
}

void TutorialHandler::SetMainButtons(bool interactable) {
    // The tabs are tinted by the shell: their own colour comes back, not plain white.
    if (!interactable && buttonColors.size() != mainButtons.size()) {
        buttonColors.clear();
        for (engine::UiButton* button : mainButtons) buttonColors.push_back(button ? button->color : engine::Color{});
    }
    for (std::size_t i = 0; i < mainButtons.size(); ++i) {
        engine::UiButton* button = mainButtons[i];
        if (!button) continue;
        button->interactable = interactable;
        button->color = interactable ? (i < buttonColors.size() ? buttonColors[i] : engine::Color::White())
                                     : Config::ButtonDisabled();
    }
}

bool TutorialHandler::Show(const TutorialNotificationMessage& message, const char* step, std::function<void()> next) {
    TutorialNotification* shown = Notifications::DisplayNotificationTutorial(message);
    if (!shown) {
        Log::PrintError(std::string("(TutorialHandler.") + step + ") Notification failed!");
        return false;
    }
    shown->OnClose = std::move(next);
    return true;
}

void TutorialHandler::StartWelcomeSequence() {
    if (sequenceActive) return;
    AudioMusic::PlayStartingMusic();
    Log::Print("(TutorialHandler.StartWelcomeSequence) Starting sequence!");
    sequenceActive = true;
    SetMainButtons(false);
    if (!Show(msgWelcome, "StartWelcomeSequence", [this] { Sequence2(); })) return EndWelcomeSequence(false);
    Log::Print("(TutorialHandler.StartWelcomeSequence) Notification successful.");
    PlayerInput::TransitionTo(PlayerInput::LimitedState());
}

void TutorialHandler::Sequence2() {
    if (!Show(msgBuildAFarm, "Sequence2", [this] { Sequence3(); })) EndWelcomeSequence(false);
}

void TutorialHandler::Sequence3() {
    PlayerInput::TransitionTo(PlayerInput::PlayState());
    Buildings::BuildingEvent.Add(this, [this](const BuildingEventArgs& args) {
        if (!args.IsRemoved && args.TriggeringBuilding && args.TriggeringBuilding->Type() == "farm")
            OnFarmConstructed();
    });
    Map::SelectionChangedEvent.Add(this, [this](const Map::SelectionEventArgs& args) {
        const MapTile* tile = args.Deselect ? nullptr : Map::GetMapTile(args.Position);
        // A forest or a mountain stands on grass too, but takes no farm: the hand keeps pointing.
        const bool farmland = tile && tile->Type() == "grass" && !tile->NaturalFeature();
        OnSelectionChanged(args.Deselect || !tile, farmland ? "grass" : tile ? tile->Type() : std::string());
    });
    pointToStartingLocation = true;
    PointAtStart();
    if (pointer) pointer->Animate(-30.0f);
}

void TutorialHandler::PointAtStart() {
    const engine::Camera* camera = engine::Camera::Main();
    const MapTile* tile = Map::GetMapTile(World::StartPosition());
    if (pointer && camera && tile) pointer->MoveTo(camera->WorldToScreen(Map::GetWorldPosition(*tile)));
}

void TutorialHandler::OnSelectionChanged(bool deselect, const std::string& tileType) {
    if (deselect || tileType != "grass") {
        pointToStartingLocation = true;
        PointAtStart();
        if (pointer) pointer->Animate(-30.0f);
    } else {
        pointToStartingLocation = false;
        if (pointer) pointer->Hide();
    }
}

void TutorialHandler::OnFarmConstructed() {
    UnsubscribeWelcomeHandlers();
    PlayerInput::TransitionTo(PlayerInput::LimitedState());
    pointToStartingLocation = false;
    if (pointer) pointer->Hide();
    if (!Show(msgFarmCompleted, "OnFarmConstructed", [this] { Sequence4(); })) EndWelcomeSequence(false);
}

void TutorialHandler::UnsubscribeWelcomeHandlers() {
    Buildings::BuildingEvent.RemoveAll(this);
    Map::SelectionChangedEvent.RemoveAll(this);
}

void TutorialHandler::Sequence4() {
    UnsubscribeWelcomeHandlers();
    Map::ClearSelection(true);
    if (!Show(msgResourceMenu, "Sequence4", [this] { Sequence5(); })) return EndWelcomeSequence(false);
    const menu_ResourceControllerNEW* resources = menu_ResourceControllerNEW::Instance();
    if (pointer && resources && resources->Bar()) {
        const engine::Rect r = resources->Bar()->ScreenRect();
        pointer->MoveTo(Vec2{r.x + r.width * 0.5f, r.y + r.height * 0.5f} - engine::UiCanvas::ToScreen({0.0f, 250.0f}));
        pointer->Animate(0.0f);
    }
}

void TutorialHandler::Sequence5() {
    if (!Show(msgLookAround, "Sequence5", [this] { EndWelcomeSequence(true); })) return EndWelcomeSequence(false);
    Vec2 at;
    if (pointer && !mainButtons.empty() && mainButtons[mainButtons.size() / 2]) {
        const engine::Rect r = mainButtons[mainButtons.size() / 2]->ScreenRect();
        at = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        pointer->MoveTo(at + engine::UiCanvas::ToScreen({0.0f, 300.0f}));
        pointer->Animate(180.0f);
    }
}

void TutorialHandler::EndWelcomeSequence(bool completed) {
    if (!sequenceActive) return;
    sequenceActive = false;
    UnsubscribeWelcomeHandlers();
    pointToStartingLocation = false;
    if (pointer) pointer->Hide();
    if (completed) {
        tutWelcome = true;
        engine::Settings::SetInt("tutWelcome", 1);
    }
    SetMainButtons(true);
    PlayerInput::TransitionTo(PlayerInput::PlayState());
}

void TutorialHandler::OnMenuChanged(Corvex::StateMachine::IState* next) {
    if (!next) return;
    const std::string key = next->StateKey();
    const TutorialNotificationMessage* message = nullptr;
    std::function<void()> finished;
    if (key == "ObjectivesMenu" && !tutObjectives) {
        message = &msgObjectivesMenu;
        finished = [this] { MenuFinished(tutObjectives, "tutObjectives"); };
    } else if (key == "ExplorationMenu" && !tutExploration) {
        message = &msgExplorationMenu;
        finished = [this] {
            if (!Show(msgAssigningExplorers, "ExploreMenuSequence1",
                      [this] { MenuFinished(tutExploration, "tutExploration"); }))
                PlayerInput::TransitionTo(PlayerInput::PlayState());
        };
    } else if (key == "ResearchMenu" && !tutResearch) {
        message = &msgResearchMenu;
        finished = [this] { MenuFinished(tutResearch, "tutResearch"); };
    } else if (key == "InventoryMenu" && !tutInventory) {
        message = &msgInventoryMenu;
        finished = [this] { MenuFinished(tutInventory, "tutInventory"); };
    } else if (key == "ShopMenu" && !tutShop) {
        message = &msgShopMenu;
        finished = [this] { MenuFinished(tutShop, "tutShop"); };
    }
    if (!message) return;
    PlayerInput::TransitionTo(PlayerInput::LimitedState());
    if (!Show(*message, "OnMenuChanged", std::move(finished))) PlayerInput::TransitionTo(PlayerInput::PlayState());
}

void TutorialHandler::MenuFinished(bool& flag, const char* key) {
    flag = true;
    engine::Settings::SetInt(key, 1);
    PlayerInput::TransitionTo(PlayerInput::PlayState());
    if (!MenusComplete()) return;
    if (auto* menus = SceneController::MenuState()) menus->TransitionEvent.RemoveAll(this);
    PlayerInput::TransitionTo(PlayerInput::LimitedState());
    if (!Show(msgGoodLuck, "OnMenuEndTutorial", [] { PlayerInput::TransitionTo(PlayerInput::PlayState()); }))
        PlayerInput::TransitionTo(PlayerInput::PlayState());
}
