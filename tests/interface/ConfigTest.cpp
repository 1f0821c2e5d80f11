/*
 * Loads the designers' interface table and checks that the accessors return its values, then
 * damages copies of its text to check that loading fails with a message that leads to the faulty
 * entry.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/DataTable.h"
#include "core/DesignerData.h"
#include "ui/Config.h"

TEST(ConfigTest, TheDesignerTableGivesEveryAccessor) {
    ConfigController::LoadFromFile(DesignerData::File("interface.json"));
    EXPECT_EQ(Config::Notification9Plus(), "badge/9+");
    EXPECT_EQ(Config::ChestGold(), "icon/chest_gold");
    EXPECT_EQ(Config::ButtonGreen(), (engine::Color{76, 175, 106, 255}));
    // The text record's colours are read under their own names, apart from the panel record's.
    EXPECT_NE(Config::CommonItemTextColor(), Config::CommonItemColor());
}

TEST(ConfigTest, AMissingOrWrongFieldNamesTheFileTheRecordAndTheField) {
    std::string text = DataTable::ReadFile(DesignerData::File("interface.json"));
    // The message only has to occur somewhere in the exception text, so a case may leave out the
    // file name.
    const auto expectError = [](const std::string& table, const std::string& message) {
        try {
            ConfigController::LoadFromText(table, "interface.json");
            ADD_FAILURE() << "accepted: " << message;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    };
    std::string noGold = text;
    // 11 is the length of the quoted name including its quotes. If the table lacks it, replace
    // throws std::out_of_range and the test fails.
    noGold.replace(noGold.find("\"ChestGold\""), 11, "\"ChestGolden\"");
    expectError(noGold, "interface.json: Sprites: no field \"ChestGold\"");
    std::string bright = text;
    // Covers 19 characters, so the table's spacing and the value 0.722 must match exactly.
    bright.replace(bright.find("\"HeaderRed\": [0.722"), 19, "\"HeaderRed\": [1.722");
    expectError(bright, "Buttons: \"HeaderRed\" holds a value outside 0 to 1");
    expectError("{}", "interface.json: Buttons: missing record");
}
