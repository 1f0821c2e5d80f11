// TutorialHandler: leads a new player in. The welcome sequence (once per device until reset) takes the player
// from a first farm to the resource bar and the main tabs; afterwards the first opening of each of five menus
// shows a short message, and a last one wishes good luck. Progress is kept in the settings store.
#pragma once
#include <string>
#include <vector>

#include "core/StateMachine.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "ui/TutorialNotification.h"

class PointerAnimator;
namespace engine {
class UiButton;
}

class TutorialHandler : public engine::Component {
public:
    static constexpr const char* Keys[6] = {"tutWelcome",  "tutObjectives", "tutExploration",
                                            "tutResearch", "tutInventory",  "tutShop"};

    std::vector<engine::UiButton*> mainButtons;
    PointerAnimator* pointer = nullptr;

    TutorialNotificationMessage msgWelcome, msgBuildAFarm, msgFarmCompleted, msgResourceMenu, msgLookAround;
    TutorialNotificationMessage msgObjectivesMenu, msgExplorationMenu, msgAssigningExplorers, msgResearchMenu,
        msgInventoryMenu, msgShopMenu, msgGoodLuck;

    bool tutWelcome = false, tutObjectives = false, tutExploration = false, tutResearch = false, tutInventory = false,
         tutShop = false;
    bool sequenceActive = false;
    bool pointToStartingLocation = false;

    static TutorialHandler* Instance() { return instance; }
    // "tutWelcome" above 0 in the settings store.
    static bool TutorialComplete();
    // The session's start of play without a welcome-back message: the welcome sequence when it is not done,
    // and the watch on first menu openings. Before the handler exists the start waits for it.
    static void StartScene();
    // After a welcome-back message has closed: watch first menu openings still to come.
    static void WatchMenus();
    // Stores 0 under all six keys (the flags of a running handler stay as they are).
    static void ResetTutorial();
    // Marks every step done and stores it; a running handler closes its open message and ends its sequence.
    static void MarkComplete();
    static int StartSceneCalls() { return startSceneCalls; }
    static void ClearAll();

    // The twelve messages from data/tutorial.json into the handler (missing ones stay empty).
    void LoadMessages();

    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void StartTutorial();
    void StartWelcomeSequence();
    bool MenusComplete() const { return tutObjectives && tutExploration && tutResearch && tutInventory && tutShop; }

private:
    void Sequence2();
    void Sequence3();
    void OnSelectionChanged(bool deselect, const std::string& tileType);
    void OnFarmConstructed();
    void Sequence4();
    void Sequence5();
    void EndWelcomeSequence(bool completed);
    void OnMenuChanged(Corvex::StateMachine::IState* next);
    void MenuFinished(bool& flag, const char* key);
    void SubscribeMenus();
    void UnsubscribeWelcomeHandlers();
    void PointAtStart();
    // Shows the message with the next step as its close; on a failure logs, and returns false.
    bool Show(const TutorialNotificationMessage& message, const char* step, std::function<void()> next);
    void SetMainButtons(bool interactable);

    std::vector<engine::Color> buttonColors; // the tabs' own tints, kept while they are disabled
    static inline TutorialHandler* instance = nullptr;
    static inline int startSceneCalls = 0;
    static inline bool startPending = false;
};
