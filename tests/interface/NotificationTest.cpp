// The open and close cycle of the notifications with a panel attached: the answer's action at once, the close
// action only once the shrinking has ended, and no action left set after it.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/DesignerData.h"
#include "core/SceneController.h"
#include "economy/BuildingsData.h"
#include "economy/ResourcesData.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "progression/ItemsData.h"
#include "ui/BasicItemNotification.h"
#include "ui/NewBuildingNotification.h"
#include "ui/Notifications.h"
#include "ui/RatingNotification.h"
#include "ui/TreasureNotification.h"
#include "ui/TutorialNotification.h"
#include "ui/WinningNotification.h"

namespace {
// Stands in for the drawn panel: it only remembers the last visibility and size the notification
// asked for, so that the tests can read them back.
struct FakePanel : Notification::View {
    bool shown = false;
    float size = 0.0f;
    void ShowPanel(bool s) override { shown = s; }
    void SizePanel(float v) override { size = v; }
};

// Advances the clock and then the UI tick that animates the notifications. One call may cover any
// length of time, which lets a test jump to the middle of an animation.
void Frame(float seconds = 1.0f / 60.0f) {
    engine::Time::BeginFrame(seconds);
    SceneController::UITick1().Tick();
}

// One way of answering one kind of notification. The press casts to a concrete type without a
// check, so it must match the type that open returns.
struct Answer {
    std::string name;
    std::function<Notification*()> open;
    std::function<void(Notification&)> press;
    std::string reported; // the action the press runs at once
};
// GoogleTest finds this through the namespace of Answer and prints the name for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.name; }

class NotificationTest : public ::testing::TestWithParam<Answer> {
protected:
    // The tables are loaded once for the whole suite, because the cases open notifications by item
    // and building key, such as "map" and "farm".
    static void SetUpTestSuite() {
        ResourcesData::LoadFromFile(DesignerData::File("resources.json"));
        BuildingsData::LoadFromFile(DesignerData::File("buildings.json"));
        ItemsData::LoadFromFile(DesignerData::File("items.json"));
    }
    // Notifications and the UI tick are shared between tests, so both are emptied to keep one
    // case's animation out of the next.
    void TearDown() override {
        Notifications::ClearAll();
        SceneController::UITick1().Clear();
    }
};
} // namespace

TEST_P(NotificationTest, TheAnswerRunsAtOnceAndTheCloseActionAfterTheShrink) {
    const Answer& answer = GetParam();
    FakePanel panel;
    Notification* n = answer.open();
    ASSERT_NE(n, nullptr);
    // The first open serves only to get hold of the object. It is reset and given the panel, and
    // the second open must return the same object, so that the panel sees the opening from its
    // start.
    n->Reset();
    n->Attach(&panel);
    ASSERT_EQ(answer.open(), n);
    EXPECT_TRUE(panel.shown);
    EXPECT_EQ(panel.size, 0.0f); // grows from nothing
    // Thirty frames of 1/60 second are half a second, enough for the growth to finish.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FLOAT_EQ(panel.size, 1.0f);

    std::vector<std::string> calls;
    // Set after opening. All three are recorded, so a press that ran the wrong action, or closed
    // too early, would show up in calls.
    n->OnAccept = [&] { calls.push_back("accept"); };
    n->OnCancel = [&] { calls.push_back("cancel"); };
    n->OnClose = [&] { calls.push_back("close"); };
    answer.press(*n);
    EXPECT_EQ(calls, std::vector<std::string>{answer.reported});
    // The notification counts as inactive from the press on, although its panel is still visible
    // and shrinking.
    EXPECT_FALSE(n->Active());
    answer.press(*n); // a second press while shrinking reports nothing more
    Frame(n->animationDuration / 2.0f);
    EXPECT_TRUE(panel.shown);
    EXPECT_GT(panel.size, 0.0f);
    EXPECT_LT(panel.size, 1.0f);
    EXPECT_EQ(calls.size(), 1u);
    // Together with the half step above this makes one and a half durations, which is past the end
    // of the shrink.
    Frame(n->animationDuration);
    EXPECT_EQ(calls, (std::vector<std::string>{answer.reported, "close"}));
    EXPECT_FALSE(panel.shown);
    // A std::function converts to true while it holds a target, so this fails if even one of the
    // three is still set.
    EXPECT_FALSE(n->OnAccept || n->OnCancel || n->OnClose);
    // The panel is a local variable, so the notification must let go of it before the test
    // returns.
    n->Detach(&panel);
}

// Kinds with two buttons appear once per button. The winning notification reports its continue
// button as a cancel. The last argument turns the names into test names, so they must be unique
// and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NotificationTest,
    ::testing::Values(
        Answer{"BasicItemUse", [] { return Notifications::DisplayNotificationBasicItem(ItemsData::GetData("map")); },
               [](Notification& n) { static_cast<BasicItemNotification&>(n).UseButtonTouch(); }, "accept"},
        Answer{"BasicItemLater", [] { return Notifications::DisplayNotificationBasicItem(ItemsData::GetData("map")); },
               [](Notification& n) { static_cast<BasicItemNotification&>(n).LaterButtonTouch(); }, "cancel"},
        Answer{"TreasureOpen", [] { return Notifications::DisplayNotificationTreasure(2); },
               [](Notification& n) { static_cast<TreasureNotification&>(n).OpenNowButtonTouch(); }, "accept"},
        Answer{"TreasureLater", [] { return Notifications::DisplayNotificationTreasure(2); },
               [](Notification& n) { static_cast<TreasureNotification&>(n).LaterButtonTouch(); }, "cancel"},
        Answer{"NewBuilding", [] { return Notifications::DisplayNotificationNewBuilding("farm"); },
               [](Notification& n) { static_cast<NewBuildingNotification&>(n).AcceptButtonTouch(); }, "accept"},
        Answer{"WinningContinue", [] { return Notifications::DisplayNotificationWinning(); },
               [](Notification& n) { static_cast<WinningNotification&>(n).ContinueButtonTouch(); }, "cancel"}),
    [](const ::testing::TestParamInfo<Answer>& info) { return info.param.name; });

TEST(NotificationReopen, DisplayWhileShrinkingGrowsAgainFromNothingAndKeepsTheOldActionsUntilReplaced) {
    FakePanel panel;
    Notification n;
    n.Attach(&panel);
    n.Display();
    for (int i = 0; i < 30; ++i) Frame();
    int closes = 0;
    n.OnClose = [&] { ++closes; };
    n.Close();
    // Stops halfway through the shrink, before the close action is due.
    Frame(n.animationDuration / 2.0f);
    n.Display();
    EXPECT_EQ(panel.size, 0.0f);
    EXPECT_TRUE(n.OnClose); // the opener replaces it
    for (int i = 0; i < 30; ++i) Frame();
    // Reopening abandoned the unfinished close, so its action doesn't run even after another half
    // second.
    EXPECT_EQ(closes, 0);
    EXPECT_FLOAT_EQ(panel.size, 1.0f);
    n.Detach(&panel);
    SceneController::UITick1().Clear();
}

// The stored rating is a setting that outlives the notification, so the test puts it to 0 before
// it starts and again at the end.
TEST(RatingNotificationTest, StarsSetTheRatingAndItsTextAndAStoredRatingKeepsItClosed) {
    engine::Settings::SetInt("Player Rating", 0);
    RatingNotification* rating = Notifications::DisplayNotificationRating();
    ASSERT_NE(rating, nullptr);
    EXPECT_EQ(rating->rateText, "Choose a rating!");
    EXPECT_FALSE(rating->rateInteractable);
    rating->OnRateButtonTouch(); // no stars chosen: nothing happens
    EXPECT_TRUE(rating->Active());
    rating->OnStarButtonTouch(1);
    EXPECT_EQ(rating->rateText, "Rate 1 Star!");
    rating->OnStarButtonTouch(4);
    EXPECT_EQ(rating->rateText, "Rate 4 Stars!");
    // Choosing star 4 lights the first four stars and leaves the fifth dark.
    EXPECT_EQ(rating->goldStars, (std::array<bool, 5>{true, true, true, true, false}));
    bool accepted = false;
    rating->OnAccept = [&] { accepted = true; };
    rating->OnRateButtonTouch();
    EXPECT_TRUE(accepted);
    EXPECT_FALSE(rating->Active());

    engine::Settings::SetInt("Player Rating", 4);
    // With a rating stored there is nothing to ask, so callers get a null pointer and have to
    // check for it.
    EXPECT_EQ(Notifications::DisplayNotificationRating(), nullptr);
    engine::Settings::SetInt("Player Rating", 0);
    Notifications::ClearAll();
}

TEST(TutorialNotificationTest, OnlyAMessageWithContentShowsAndContinueReportsAfterClosing) {
    // Either an empty title or an empty text is enough to get null.
    EXPECT_EQ(Notifications::DisplayNotificationTutorial({"Welcome", "", {}}), nullptr);
    EXPECT_EQ(Notifications::DisplayNotificationTutorial({"", "Build a farm.", {}}), nullptr);
    TutorialNotification* message = Notifications::DisplayNotificationTutorial({"Welcome", "Build a farm.", {0, 300}});
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->messageText, "Build a farm.");
    EXPECT_EQ(message->offset, (Vec2{0, 300}));
    // The panel fits its height on the second frame after opening, once.
    EXPECT_EQ((std::vector<bool>{message->TickRefresh(), message->TickRefresh(), message->TickRefresh()}),
              (std::vector<bool>{false, true, false}));
    // Starts as true, so the check below also fails if the accept action never runs.
    bool activeWhenAccepted = true;
    message->OnAccept = [&] { activeWhenAccepted = message->Active(); };
    message->ContinueButtonTouch();
    EXPECT_FALSE(activeWhenAccepted);
    Notifications::ClearAll();
}
