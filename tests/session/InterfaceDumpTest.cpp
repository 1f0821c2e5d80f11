// The interface dump drives clicks in a real window, so its points must be where a finger acts: a press at
// a widget's tap point presses that widget, a tap at a cell's point selects that cell, the hand's cell is
// the one it points at, and a covered widget says so.
#include <fstream>
#include <sstream>

#include "SessionFixture.h"
#include "engine/Screen.h"
#include "engine/ui/UiSystem.h"
#include "ui/InterfaceDump.h"

namespace {
using Record = std::vector<std::string>;

std::vector<Record> Records(const std::string& text) {
    std::vector<Record> records;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        Record fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
        records.push_back(fields);
    }
    return records;
}

// The first record of the kind whose field `at` is `value` (any record of the kind when `at` is 0).
const Record* FindRecord(const std::vector<Record>& records, const std::string& kind, std::size_t at = 0,
                         const std::string& value = {}) {
    for (const Record& r : records)
        if (!r.empty() && r[0] == kind && (at == 0 || (r.size() > at && r[at] == value))) return &r;
    return nullptr;
}

const Record* FindCell(const std::vector<Record>& records, const std::string& x, const std::string& y) {
    for (const Record& r : records)
        if (r.size() > 5 && r[0] == "cell" && r[1] == x && r[2] == y) return &r;
    return nullptr;
}

class InterfaceDumpTest : public SessionFixture {
protected:
    InterfaceDumpTest() { wholeGame = true; }
    void SetUp() override {
        SessionFixture::SetUp();
        RunIntoGame();
        Frames(30);
    }
    void TearDown() override {
        InterfaceDump::Reset();
        SessionFixture::TearDown();
    }

    // A press and release where the dump says, in window coordinates (y down).
    void ClickAt(const std::string& x, const std::string& y) {
        const Vec2 screen{std::stof(x), engine::Screen::Size().y - std::stof(y)};
        using Kind = engine::headless::ScriptedTouch::Kind;
        const int next = loop->FramesRun() + 1;
        loop->Script({{next, 0, Kind::Down, screen}, {next + 1, 0, Kind::Up, screen}});
        Frames(2);
    }
};
} // namespace

TEST_F(InterfaceDumpTest, ATapAtACellsPointSelectsThatCell) {
    const auto records = Records(InterfaceDump::Text());
    int tapped = 0;
    for (const Record& cell : records) {
        if (cell[0] != "cell" || tapped == 3) continue;
        Map::ClearSelection(true);
        Frames(30);
        // Where it is now, with the menu of the last tap gone.
        const auto current = Records(InterfaceDump::Text());
        const Record* now = FindCell(current, cell[1], cell[2]);
        ASSERT_NE(now, nullptr);
        if ((*now)[5] != "open") continue;
        ClickAt((*now)[3], (*now)[4]);
        const MapTile* selected = Map::Selected();
        ASSERT_NE(selected, nullptr) << "cell " << cell[1] << " " << cell[2];
        EXPECT_EQ(std::to_string(selected->Position().x) + " " + std::to_string(selected->Position().y),
                  cell[1] + " " + cell[2]);
        ++tapped;
    }
    EXPECT_EQ(tapped, 3);
    const auto after = Records(InterfaceDump::Text());
    const Record* selected = FindRecord(after, "selected");
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ((*selected)[1], std::to_string(Map::Selected()->Position().x));
}

TEST_F(InterfaceDumpTest, AWidgetIsPressedAtItsTapPointAndWhatItCoversSaysSo) {
    const auto shown = Records(InterfaceDump::Text());
    const Record* settings = FindRecord(shown, "widget", 8, "MainTabs/SettingsButton");
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ((*settings)[7], "tap");
    // The rectangle is in window coordinates: the button near the top has a small y, and holds its tap point.
    const int y = std::stoi((*settings)[2]), h = std::stoi((*settings)[4]), tapY = std::stoi((*settings)[6]);
    EXPECT_LT(y, engine::Screen::Height() / 4);
    EXPECT_GE(tapY, y);
    EXPECT_LE(tapY, y + h);
    ClickAt((*settings)[5], (*settings)[6]);
    Frames(30);
    const auto open = Records(InterfaceDump::Text());
    EXPECT_NE(FindRecord(open, "widget", 8, "Notifications/Settings/Box/CloseButton"), nullptr);
    const Record* tab = FindRecord(open, "widget", 8, "MainTabs/ResearchButton");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ((*tab)[7], "notap");
    ASSERT_GT(tab->size(), 10u);
    EXPECT_NE((*tab)[10].find("covered by Notifications/Settings"), std::string::npos) << (*tab)[10];
    // The dump only looks: nothing it lists was pressed by listing it.
    EXPECT_NE(FindRecord(Records(InterfaceDump::Text()), "widget", 8, "Notifications/Settings/Box/CloseButton"),
              nullptr);
}

TEST_F(InterfaceDumpTest, WritesTheFileOnlyWhenTheDumpChanges) {
    const auto file = folder / "ui.txt";
    InterfaceDump::WriteIfChanged(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), InterfaceDump::Text());
    EXPECT_FALSE(std::filesystem::exists(folder / "ui.txt.tmp"));

    std::filesystem::remove(file);
    InterfaceDump::WriteIfChanged(file);
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing changed, nothing written";
    Map::Select({0, 0, 0});
    Frames(2);
    InterfaceDump::WriteIfChanged(file);
    EXPECT_TRUE(std::filesystem::exists(file));
}

class InterfaceDumpTutorialTest : public SessionFixture {
protected:
    InterfaceDumpTutorialTest() {
        wholeGame = true;
        tutorialSeen = false;
    }
};

TEST_F(InterfaceDumpTutorialTest, ThePointersCellIsTheStartTheHandPointsAt) {
    RunIntoGame();
    Frames(30);
    EXPECT_EQ(FindRecord(Records(InterfaceDump::Text()), "pointer"), nullptr) << "no hand over the welcome";
    for (int message = 0; message < 2; ++message) {
        Frames(60);
        ASSERT_TRUE(engine::Ui::Press("Notifications/Tutorial/Box/ContinueButton"));
    }
    Frames(60);
    const auto pointing = Records(InterfaceDump::Text());
    const Record* pointer = FindRecord(pointing, "pointer");
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ((*pointer)[3] + " " + (*pointer)[4],
              std::to_string(World::StartPosition().x) + " " + std::to_string(World::StartPosition().y));
}
