#include "SessionFixture.h"

#include "core/LoadingController.h"
#include "engine/Ui.h"
#include "ui/ConnectionCancelledNotification.h"
#include "ui/panel_LoadingController.h"

using Kind = engine::headless::ScriptedTouch::Kind;

namespace {
LoadingController* Controller() {
    auto* scene = engine::SceneLoader::Current();
    return scene ? scene->FindComponent<LoadingController>() : nullptr;
}
Vec2 CentreOf(const char* objectName) {
    auto* object = engine::SceneLoader::Current()->Find(objectName);
    return object->GetComponent<engine::UiElement>()->ScreenRect().Center();
}
} // namespace

class LoadingSceneTest : public SessionFixture {
protected:
    // Presses and releases over an object over the next two frames.
    void Tap(const char* objectName) {
        const Vec2 at = CentreOf(objectName);
        const int next = loop->FramesRun() + 1;
        loop->Script({{next, 9, Kind::Down, at}, {next + 1, 9, Kind::Up, at}});
        Frames(2);
    }
};

TEST_F(LoadingSceneTest, WaitingShowsTheConnectingPanelAndTheCancelButtonOnlyAfterTheTimeOut) {
    engine::OnlineServices::Configure(engine::OnlineServices::Outcome::Never, 1);
    Frames(1);
    LoadingController* controller = Controller();
    ASSERT_NE(controller, nullptr);
    // A short wait shows nothing; the panel appears once the wait has lasted half a second.
    EXPECT_FALSE(controller->loadingUI->Visible());
    EXPECT_EQ(controller->loadingUI->messageText->text, "Connecting to Services...");
    Frames(28);
    EXPECT_FALSE(controller->loadingUI->Visible());
    Frames(2);
    EXPECT_TRUE(controller->loadingUI->Visible());
    EXPECT_EQ(controller->TimeoutTimer()->Name(), "initializer timeout");
    EXPECT_FALSE(controller->cancelButton->Object().ActiveSelf());

    Frames(4 * 60 - 32); // just short of the four seconds
    EXPECT_FALSE(controller->cancelButton->Object().ActiveSelf());
    Frames(3);
    EXPECT_TRUE(controller->cancelButton->Object().ActiveSelf());
    EXPECT_EQ(CurrentSceneIndex(), Scenes::LoadingSceneIndex);
}

TEST_F(LoadingSceneTest, CancellingAndEitherChoiceLoadsTheGameOnce) {
    for (const char* choice : {"ContinueButton", "TryAgainButton"}) {
        SCOPED_TRACE(choice);
        EndProcess(false);
        lines.clear();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        StartProcess();
        // The services answer late: after the player has cancelled and the game scene is loading.
        engine::OnlineServices::Configure(engine::OnlineServices::Outcome::Succeed, 5 * 60);
        Frames(4 * 60 + 2);
        LoadingController* controller = Controller();
        ASSERT_TRUE(controller->cancelButton->Object().ActiveSelf());

        Tap("CancelButton");
        EXPECT_FALSE(controller->cancelButton->Object().ActiveSelf());
        EXPECT_FALSE(controller->loadingUI->Visible());
        EXPECT_TRUE(controller->TimeoutTimer()->IsPaused());
        EXPECT_TRUE(controller->cancelNotification->IsOpen());
        EXPECT_EQ(CurrentSceneIndex(), Scenes::LoadingSceneIndex);

        Tap(choice);
        Frames(1);
        EXPECT_EQ(CurrentSceneIndex(), Scenes::GameSceneIndex);
        Frames(2 * 60); // past the services' late completion
        EXPECT_EQ(CurrentSceneIndex(), Scenes::GameSceneIndex);
        EXPECT_EQ(CountLines("(SceneController.Init)"), 2); // one start: its player line and its seed line
        EXPECT_EQ(CountLines("Game enter!"), 1);
        EXPECT_EQ(CountLines("Online services"), 0); // the late completion found its controller gone
    }
}

TEST_F(LoadingSceneTest, ServicesThatAnswerAtOnceLoadTheGameOnTheSecondFrameWithoutShowingThePanel) {
    EndProcess(false);
    StartProcess();
    engine::OnlineServices::Reset(); // the stand-in as the game runs it
    Frames(1);
    EXPECT_FALSE(Controller()->loadingUI->Visible());
    Frames(1);
    EXPECT_EQ(CurrentSceneIndex(), Scenes::GameSceneIndex);
    EXPECT_EQ(CountLines("(LoadingController.Start) Online services connected."), 1);
}

TEST_F(LoadingSceneTest, FailedServicesAreLoggedAndTheGameLoadsAllTheSame) {
    engine::OnlineServices::Configure(engine::OnlineServices::Outcome::Fail, 2);
    Frames(5);
    EXPECT_EQ(CountLines("(LoadingController.Start) Online services connection failed."), 1);
    EXPECT_EQ(CurrentSceneIndex(), Scenes::GameSceneIndex);
}

TEST_F(LoadingSceneTest, AnErrorInTheStartSequenceIsLoggedAndTheCancelButtonRemains) {
    // A game scene that cannot be loaded makes LoadGame fail.
    EndProcess(false);
    StartProcess();
    engine::SceneLoader::ClearRegistry();
    engine::SceneLoader::Register(Scenes::LoadingSceneIndex, "Loading", Scenes::BuildLoadingScene);
    engine::OnlineServices::Configure(engine::OnlineServices::Outcome::Succeed, 1);
    Frames(3);
    EXPECT_EQ(CountLines("(LoadingController.Start) Loading error! Scene index 1 is not registered"), 1);
    EXPECT_EQ(CurrentSceneIndex(), Scenes::LoadingSceneIndex);

    // Once the game scene can be loaded, the cancel button after the time-out leads into the game.
    engine::SceneLoader::Register(Scenes::GameSceneIndex, "Game", Scenes::BuildGameScene);
    Frames(4 * 60);
    LoadingController* controller = Controller();
    ASSERT_TRUE(controller->cancelButton->Object().ActiveSelf());
    Tap("CancelButton");
    Tap("ContinueButton");
    Frames(1);
    EXPECT_EQ(CurrentSceneIndex(), Scenes::GameSceneIndex);
    EXPECT_EQ(CountLines("Game enter!"), 1);
}
