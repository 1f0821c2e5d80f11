// Idle budget, its shop entry, and the welcome-back message's texts and rows.
#include <gtest/gtest.h>

#include "SaveFixture.h"

#include <sstream>

#include "core/DesignerData.h"
#include "economy/ResourcesData.h"
#include "economy/StockPile.h"
#include "engine/Settings.h"
#include "persistence/AddScore.h"
#include "persistence/IdleTime.h"
#include "persistence/Serializer.h"
#include "persistence/TimeElapsed.h"
#include "ui/IncreaseIdleTimeShopItem.h"
#include "ui/WelcomeNotification.h"

using engine::TimeSpan;

namespace {

// Exercises the idle-time budget, the shop entry that raises it, the welcome message and the pause
// time kept in settings. The budget and its next raise are process-wide static state in IdleTime,
// so the fixture resets them around each test, and SetBudget brings them to a chosen value through
// the public calls alone. Shop tests then read the same state through the entry's texts, while the
// welcome tests feed a StockPile and a resource table to the message. The last test uses the save
// fixture, because pause time and score live in Settings.
TimeSpan HoursMinutes(int h, int m, int s = 0) {
    return TimeSpan::FromTicks(h * TimeSpan::TicksPerHour + m * TimeSpan::TicksPerMinute +
                               s * TimeSpan::TicksPerSecond);
}

class IdleTimeTest : public ::testing::Test {
protected:
    void SetUp() override { IdleTime::ResetProcessState(); }
    void TearDown() override { IdleTime::ResetProcessState(); }

    // The budget as a sequence of raises and absences reaches it.
    static void SetBudget(TimeSpan budget) {
        IdleTime::ResetProcessState();
        // The target of the next raise has to be computed before the first IncreaseLevel, since a
        // raise moves the budget to that stored target.
        IdleTime::CalculateNextUpgrade();
        IdleTime::IncreaseLevel(); // 4 h
        IdleTime::IncreaseLevel(); // 8 h
        // From the full 8 h, an absence of the difference leaves the wanted budget: for 3 h 30 min
        // it is 4 h 30 min, and for 8 h it is zero. Budgets under 2 h can't be reached this way,
        // because what is left is lifted to 2 h.
        IdleTime::UpdateIdleTime(IdleTime::MaxTimeLevel - budget);
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_EQ(IdleTime::AvailableIdleTime(), budget);
    }
};

} // namespace

// An absence is credited up to the budget and taken from it, and the remainder never falls below 2
// h. With 8 h left, 9 h away credits 8 h and leaves 2 h rather than nothing; with 2 h left, 30 min
// away is credited but the budget still reads 2 h.
TEST_F(IdleTimeTest, AbsencesAreCreditedFromTheBudget) {
    struct Case {
        TimeSpan budget, absence;
        TimeSpan credited, budgetAfter, nextUpgrade;
    };
    const Case cases[] = {
        {HoursMinutes(2, 0), HoursMinutes(0, 30), HoursMinutes(0, 30), HoursMinutes(2, 0), HoursMinutes(4, 0)},
        {HoursMinutes(8, 0), HoursMinutes(3, 0), HoursMinutes(3, 0), HoursMinutes(5, 0), HoursMinutes(8, 0)},
        {HoursMinutes(8, 0), HoursMinutes(9, 0), HoursMinutes(8, 0), HoursMinutes(2, 0), HoursMinutes(4, 0)},
        {HoursMinutes(4, 0), HoursMinutes(4, 0), HoursMinutes(4, 0), HoursMinutes(2, 0),
         HoursMinutes(4, 0)}, // equal: in full
        {HoursMinutes(4, 0), HoursMinutes(4, 0, 1), HoursMinutes(4, 0), HoursMinutes(2, 0), HoursMinutes(4, 0)},
        {HoursMinutes(5, 0), HoursMinutes(1, 30), HoursMinutes(1, 30), HoursMinutes(3, 30), HoursMinutes(5, 0)},
        {HoursMinutes(6, 0), HoursMinutes(2, 10), HoursMinutes(2, 10), HoursMinutes(3, 50), HoursMinutes(8, 0)},
        {HoursMinutes(6, 0), HoursMinutes(2, 11), HoursMinutes(2, 11), HoursMinutes(3, 49), HoursMinutes(5, 0)},
        // The clock was set back: nothing is credited and the budget stays as it was.
        {HoursMinutes(5, 0), -HoursMinutes(1, 0), TimeSpan{}, HoursMinutes(5, 0), HoursMinutes(8, 0)},
        {HoursMinutes(2, 0), -HoursMinutes(300, 0), TimeSpan{}, HoursMinutes(2, 0), HoursMinutes(4, 0)},
    };
    for (const Case& c : cases) {
        // Rebuilding the budget for each row keeps the rows independent, as UpdateIdleTime changes
        // the shared state that the next row would otherwise start from.
        SetBudget(c.budget);
        IdleTime::UpdateIdleTime(c.absence);
        EXPECT_EQ(IdleTime::LastIdleTime(), c.credited) << c.budget.TotalHours() << " " << c.absence.TotalHours();
        EXPECT_EQ(IdleTime::AvailableIdleTime(), c.budgetAfter)
            << c.budget.TotalHours() << " " << c.absence.TotalHours();
        // The next raise is normally whole hours plus two, so 3 h 49 min leads to 5 h. The rows at
        // 2 h 10 min and 2 h 11 min pin the edge: 3 h 50 min left already counts towards the 8 h
        // step.
        EXPECT_EQ(IdleTime::NextUpgradeIdleTime(), c.nextUpgrade)
            << c.budget.TotalHours() << " " << c.absence.TotalHours();
    }
}

TEST_F(IdleTimeTest, RaisesGoFromTwoToFourToEightAndAUsedBudgetToItsWholeHoursPlusTwo) {
    IdleTime::CalculateNextUpgrade(); // as the component's creation does
    EXPECT_EQ(IdleTime::NextUpgradeIdleTime(), HoursMinutes(4, 0));
    IdleTime::IncreaseLevel();
    EXPECT_EQ(IdleTime::AvailableIdleTime(), HoursMinutes(4, 0));
    EXPECT_EQ(IdleTime::NextUpgradeIdleTime(), HoursMinutes(8, 0));
    EXPECT_FALSE(IdleTime::IdleTimeMaxed());
    IdleTime::IncreaseLevel();
    EXPECT_TRUE(IdleTime::IdleTimeMaxed());

    // Whole hours are 3, so the next raise is 3 + 2 = 5 h, and the half hour is not carried into
    // it. From 5 h the step after that is 8 h, not 7 h.
    SetBudget(HoursMinutes(3, 30));
    EXPECT_EQ(IdleTime::NextUpgradeIdleTime(), HoursMinutes(5, 0));
    IdleTime::IncreaseLevel();
    EXPECT_EQ(IdleTime::AvailableIdleTime(), HoursMinutes(5, 0));
    EXPECT_EQ(IdleTime::NextUpgradeIdleTime(), HoursMinutes(8, 0));

    // A reload drops the budget to 2 h and keeps the next raise as it was.
    IdleTime::ClearAll();
    EXPECT_EQ(IdleTime::AvailableIdleTime(), HoursMinutes(2, 0));
    // ClearAll leaves a pair that CalculateNextUpgrade would not give: a 2 h budget beside an 8 h
    // target, where a fresh start has 4 h.
    EXPECT_EQ(IdleTime::NextUpgradeIdleTime(), HoursMinutes(8, 0));
}

TEST_F(IdleTimeTest, SavedRecordIsTheBudgetAloneAndADamagedOneIsHeldToTheRange) {
    SetBudget(HoursMinutes(3, 30));
    std::stringstream file;
    IdleTime::Save(file);
    // Eight bytes are one 64-bit tick count, so the next raise has no place in the record.
    EXPECT_EQ(file.str().size(), 8u);
    // Without this reset the 3 h 30 min would still be in memory and the check after Load would
    // prove nothing.
    IdleTime::ResetProcessState();
    IdleTime::Load(file);
    EXPECT_EQ(IdleTime::AvailableIdleTime(), HoursMinutes(3, 30));
    EXPECT_EQ(IdleTime::NextUpgradeIdleTime(), TimeSpan{}) << "not recomputed on load";

    // One value just off zero and the two ends of the tick range: anything below 2 h loads as 2 h
    // and anything above 8 h as 8 h. The extremes would also expose arithmetic done on the ticks
    // before they are clamped.
    for (const auto& [stored, loaded] : {std::pair{TimeSpan::FromTicks(INT64_MIN), HoursMinutes(2, 0)},
                                         std::pair{HoursMinutes(0, 1), HoursMinutes(2, 0)},
                                         std::pair{TimeSpan::FromTicks(INT64_MAX), HoursMinutes(8, 0)}}) {
        std::stringstream damaged;
        // Writes the bare TimeSpan in the layout Save uses, which lets the test store values that
        // the budget itself can't reach.
        Corvex::Serialization::Serializer::Serialize(damaged, stored);
        IdleTime::Load(damaged);
        EXPECT_EQ(IdleTime::AvailableIdleTime(), loaded) << stored.ticks;
    }
}

TEST_F(IdleTimeTest, ShopEntryShowsTheBudgetAndRaisesItAtOnceUntilTheMaximum) {
    IdleTime::CalculateNextUpgrade();
    IncreaseIdleTimeShopItem entry;
    entry.OnShopOpen();
    EXPECT_EQ(entry.currentIdleTimeText, "2 hr");
    EXPECT_EQ(entry.upgradeIdleTimeText, "Increase to 4 hr");
    EXPECT_TRUE(entry.buttonInteractable);
    EXPECT_EQ(entry.buttonColor, entry.buttonGreen);
    EXPECT_EQ(entry.GetAlertCount(), 1);

    // OnShopOpen is not called again after the press, so the new texts show that the button's
    // handler refreshes the entry itself.
    entry.button.Raise();
    EXPECT_EQ(IdleTime::AvailableIdleTime(), HoursMinutes(4, 0));
    EXPECT_EQ(entry.currentIdleTimeText, "4 hr");
    EXPECT_EQ(entry.upgradeIdleTimeText, "Increase to 8 hr");

    entry.button.Raise();
    EXPECT_EQ(entry.currentIdleTimeText, "8 hr");
    EXPECT_EQ(entry.upgradeIdleTimeText, "Max reached");
    EXPECT_FALSE(entry.buttonInteractable);
    EXPECT_EQ(entry.buttonColor, entry.buttonDisabled);
    EXPECT_EQ(entry.GetAlertCount(), 0);

    // Spending 4 h 25 min of 8 h leaves 3 h 35 min, whose next raise is 3 + 2 = 5 h. Reopening the
    // shop must bring back the button that the maximum had disabled.
    IdleTime::UpdateIdleTime(HoursMinutes(4, 25));
    entry.OnShopOpen();
    EXPECT_EQ(entry.currentIdleTimeText, "3 hr 35 min");
    EXPECT_EQ(entry.upgradeIdleTimeText, "Increase to 5 hr");
    EXPECT_TRUE(entry.buttonInteractable);
}

// The two largest units are shown from an hour up, with zero minutes kept ("8h 0m"). Below an hour
// only minutes appear and the seconds are cut, not rounded, so 59 min 59 s reads "59m"; below a
// minute only seconds appear.
TEST(WelcomeNotificationTest, ElapsedTimeText) {
    struct Case {
        TimeSpan time;
        const char* text;
    };
    const Case cases[] = {{HoursMinutes(1, 5), "IDLE TIME: 1h 5m"},    {HoursMinutes(8, 0), "IDLE TIME: 8h 0m"},
                          {HoursMinutes(0, 59, 59), "IDLE TIME: 59m"}, {HoursMinutes(0, 6), "IDLE TIME: 6m"},
                          {HoursMinutes(0, 0, 59), "IDLE TIME: 59s"},  {TimeSpan{}, "IDLE TIME: 0s"}};
    for (const Case& c : cases) EXPECT_EQ(WelcomeNotification::GetElapsedTimeText(c.time), c.text);
}

TEST(WelcomeNotificationTest, RowsFollowTheResourceTableFromItsEndAndScaleByTheLargestChange) {
    ResourcesData::LoadFromText(R"({ "resources": [
      { "type": "food", "name": "Food", "icon": "food", "value": 1 },
      { "type": "lumber", "name": "Lumber", "icon": "lumber", "value": 1 },
      { "type": "stone", "name": "Stone", "icon": "stone", "value": 1 },
      { "type": "gold", "name": "Gold", "icon": "gold", "value": 1 }
    ] })",
                                "welcome table");
    // Stocks go in in a different order from the table, so the expected rows can only come from
    // the table read backwards. A stock of zero still gets its row.
    StockPile income("Income");
    income.Add(Stock("food", 900000)); // the largest magnitude: the range
    income.Add(Stock("stone", 0));
    income.Add(Stock("lumber", -450000)); // half the range: medium decrease
    income.Add(Stock("gold", 1000));

    WelcomeNotification message;
    bool accepted = false, closed = false;
    EXPECT_TRUE(message.DisplayWelcome(HoursMinutes(2, 3), income));
    message.OnAccept = [&] { accepted = true; };
    message.OnClose = [&] { closed = true; };
    EXPECT_TRUE(message.Active());
    EXPECT_EQ(message.timeElapsedText, "IDLE TIME: 2h 3m");

    using D = panel_IncreaseDisplay::Direction;
    // A reference, so the checks after the second DisplayWelcome see the rows as refilled by it.
    const auto& rows = message.increasePanelDisplays;
    ASSERT_EQ(rows.size(), 16u);
    struct Row {
        const char* type;
        const char* name;
        D direction;
        char sign;
    };
    const Row expected[] = {{"gold", "Gold", D::SmallIncrease, '+'},
                            {"stone", "Stone", D::NoGrowth, '+'},
                            {"lumber", "Lumber", D::MediumDecrease, '-'},
                            {"food", "Food", D::LargeIncrease, '+'}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].type);
        EXPECT_TRUE(rows[i].visible);
        EXPECT_EQ(rows[i].difference.resource, expected[i].type);
        EXPECT_EQ(rows[i].nameText, expected[i].name);
        EXPECT_EQ(rows[i].resourceIcon, expected[i].type);
        // Gold is 1000 / 900000, about 0.001 of the range, hence small; lumber is exactly half,
        // hence medium; food is the whole range, hence large.
        EXPECT_EQ(rows[i].differenceDirection, expected[i].direction);
        EXPECT_EQ(rows[i].increaseText.front(), expected[i].sign);
        EXPECT_EQ(rows[i].range, 900000.0f);
    }
    EXPECT_EQ(rows[1].color, engine::Color::White());
    EXPECT_EQ(rows[3].color, rows[3].textGreen) << "the largest change takes the full colour";
    EXPECT_EQ(rows[2].color, panel_IncreaseDisplay::Blend(rows[2].textLightRed, rows[2].textRed, 0.5f));
    for (std::size_t i = 4; i < rows.size(); ++i) EXPECT_FALSE(rows[i].visible) << i;

    message.acceptButton.Raise();
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(message.Active());
    // Closing drops the button's handlers, so showing the same message again doesn't stack a
    // second set.
    EXPECT_FALSE(message.acceptButton.HasHandlers());

    // Small changes are scaled against 300000: a third of it is the medium step.
    StockPile small("Income");
    small.Add(Stock("food", 100001));
    small.Add(Stock("lumber", -99999));
    message.DisplayWelcome(HoursMinutes(0, 7), small);
    // The largest change here is only 100001, so the range stays at its floor of 300000. A third
    // of that is 100000, which puts 99999 just under the medium step and 100001 just over it.
    EXPECT_EQ(rows[0].range, 300000.0f);
    EXPECT_EQ(rows[0].difference.resource, "lumber");
    EXPECT_EQ(rows[0].differenceDirection, D::SmallDecrease);
    EXPECT_EQ(rows[1].differenceDirection, D::MediumIncrease);
    // Stone and gold are in the table but not in this pile, so they get no row, and the rows left
    // from the first display are hidden.
    EXPECT_FALSE(rows[2].visible);
    // The resource table is shared by the whole process, so the small one loaded above is replaced
    // with the designers' file for later tests.
    ResourcesData::LoadFromFile(DesignerData::File("resources.json"));
}

TEST_F(SaveTest, PauseTimeSurvivesInTwoHalvesAndTheElapsedScoreGrowsByTheMinute) {
    engine::DateTime none;
    EXPECT_FALSE(TimeElapsed::TryReadPause(none)) << "no key stored yet";

    const engine::DateTime pause{engine::DateTime::FromCivil(2026, 12, 23, 5, 0, 0).ticks, engine::DateTimeKind::Local};
    TimeElapsed::StorePause(pause);
    engine::DateTime read;
    ASSERT_TRUE(TimeElapsed::TryReadPause(read));
    EXPECT_EQ(read.ticks, pause.ticks);
    EXPECT_EQ(read.kind, engine::DateTimeKind::Local);
    // Settings hold signed 32-bit integers, so the low half of the 64-bit value may read back
    // negative; both sides are compared as unsigned bits.
    EXPECT_EQ(static_cast<std::uint32_t>(engine::Settings::GetInt("DateTimeA")),
              static_cast<std::uint32_t>(pause.ToBinary() & 0xFFFFFFFF));

    struct Case {
        std::int32_t stored;
        TimeSpan away;
        std::int32_t score;
        std::int32_t added;
    };
    // The score grows by seconds × 120 / 60, multiplied first so that part minutes count: 59 s
    // gives 7080 / 60 = 118. In the last row 2400000000 wraps to -1894967296, and dividing by 60
    // truncates to -31582788.
    const Case cases[] = {{0, TimeSpan::FromSeconds(90), 180, 180},
                          {1000, TimeSpan::FromSeconds(59), 1118, 118},
                          {0, TimeSpan::FromHours(8), 57600, 57600},
                          // 120 × 20 000 000 s wraps in 32 bits before the division, as the stored type does.
                          {0, TimeSpan::FromSeconds(20000000), -31582788, -31582788}};
    for (const Case& c : cases) {
        engine::Settings::SetInt("Score", c.stored);
        TimeElapsed::TimeSpan = c.away;
        AddScore score;
        score.OnFirstFrame();
        EXPECT_EQ(score.score, c.score) << c.away.TotalSeconds();
        EXPECT_EQ(score.addedScoreText, std::to_string(c.added));
        EXPECT_EQ(score.text, std::to_string(c.score));
    }
    // This static outlives the test, and the fixture's TearDown doesn't reset it directly.
    TimeElapsed::TimeSpan = TimeSpan{};
}
