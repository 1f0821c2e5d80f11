// Designer data that would break the game unnoticed is refused at start-up with the file and the entry.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/DesignerData.h"
#include "core/DesignerDataCheck.h"
#include "economy/BuildingsData.h"
#include "economy/NaturalFeaturesData.h"
#include "economy/ResourcesData.h"
#include "map/MapTilesData.h"
#include "progression/ResearchesData.h"

namespace {

// Reads the file afresh on each call, so a change made for one case can't leak into the next. If
// the file can't be opened, parse throws.
nlohmann::json Shipped(const std::string& file) {
    std::ifstream in(DesignerData::File(file));
    return nlohmann::json::parse(in);
}

// Returns a reference into the table, not a copy, so assigning or erasing through it edits the
// JSON that LoadWith writes out. The first entry of that type wins.
nlohmann::json& Entry(nlohmann::json& table, const char* list, const std::string& type) {
    for (auto& entry : table[list])
        if (entry["type"] == type) return entry;
    // A renamed or removed entry ends up here. The text holds no ".json", so a case relying on
    // that entry fails its message check instead of passing by accident.
    throw std::runtime_error("no " + type + " in the shipped " + list);
}

// Loads the shipped tables with one of them changed, then runs the start-up check.
void LoadWith(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("skerry-data-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    nlohmann::json table = Shipped(file);
    change(table);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // any loader opens the file.
    std::ofstream(folder / file) << table.dump();
    // Only the changed file comes from the temporary folder. The other four stay the shipped ones,
    // so a refusal can be put down to the change.
    auto path = [&](const std::string& name) { return name == file ? folder / name : DesignerData::File(name); };
    try {
        ResourcesData::LoadFromFile(path("resources.json"));
        ResearchesData::LoadFromFile(path("researches.json"));
        MapTilesData::Load(path("terrain.json").string());
        NaturalFeaturesData::Load(path("features.json").string());
        BuildingsData::LoadFromFile(path("buildings.json"));
        // Runs last because it takes no arguments and works on whatever the loaders above have put
        // in place. A case may be refused by a loader or by this call, and the test accepts
        // either.
        DesignerDataCheck::Run();
    } catch (...) {
        // The folder goes on the failing path too, which nearly every case takes. The rethrow
        // keeps the original exception and its message.
        std::filesystem::remove_all(folder);
        throw;
    }
    std::filesystem::remove_all(folder);
}

} // namespace

TEST(DesignerDataErrors, EachNamesTheFileAndTheEntry) {
    struct Case {
        const char* what;
        const char* file;
        std::function<void(nlohmann::json&)> change;
        // Pieces of text that must all occur in the exception message, in whatever order.
        std::vector<std::string> message;
    };
    // Some cases lean on the order of the shipped files: carpentry has to stand before quarrying
    // for the "earlier" refusal, and forest has to be the first feature to be reported as "feature
    // 0".
    const std::vector<Case> cases = {
        {"unknown prerequisite",
         "buildings.json",
         [](nlohmann::json& t) { Entry(t, "buildings", "sawmill")["prerequisites"] = {"alchemy"}; },
         {"buildings.json", "sawmill", "alchemy"}},
        {"duplicate building type",
         "buildings.json",
         [](nlohmann::json& t) { t["buildings"].push_back(Entry(t, "buildings", "farm")); },
         {"buildings.json", "farm", "listed twice"}},
        {"missing cost",
         "buildings.json",
         [](nlohmann::json& t) { Entry(t, "buildings", "farm").erase("cost"); },
         {"buildings.json", "farm", "no cost"}},
        {"unknown terrain name",
         "buildings.json",
         [](nlohmann::json& t) {
             // Grass is a real terrain, so the check has to go past the first name and report the
             // second.
             Entry(t, "buildings", "farm")["canBuildOn"] = {"grass", "swamp"};
         },
         {"buildings.json", "farm", "swamp"}},
        {"negative upgrade factor",
         "buildings.json",
         [](nlohmann::json& t) { Entry(t, "buildings", "farm")["upgradeFactor"] = -2.0; },
         {"buildings.json", "farm", "negative"}},
        {"duplicate research type",
         "researches.json",
         [](nlohmann::json& t) { t["researches"].push_back(Entry(t, "researches", "carpentry")); },
         {"researches.json", "carpentry", "listed twice"}},
        {"research needing a later one",
         "researches.json",
         [](nlohmann::json& t) { Entry(t, "researches", "carpentry")["prerequisites"] = {"quarrying"}; },
         {"researches.json", "carpentry", "quarrying", "earlier"}},
        {"unknown research prerequisite",
         "researches.json",
         [](nlohmann::json& t) { Entry(t, "researches", "quarrying")["prerequisites"] = {"alchemy"}; },
         {"researches.json", "quarrying", "alchemy", "not a research type"}},
        {"no ocean",
         "terrain.json",
         [](nlohmann::json& t) {
             auto& list = t["terrain"];
             for (auto it = list.begin(); it != list.end(); ++it)
                 if ((*it)["type"] == "ocean") {
                     // Erasing invalidates the iterator, so the loop has to stop here.
                     list.erase(it);
                     break;
                 }
         },
         {"terrain.json", "ocean"}},
        {"huge variant count",
         "features.json",
         [](nlohmann::json& t) { Entry(t, "features", "forest")["variants"] = 1000000000; },
         {"features.json", "feature 0", "1000000000"}},
    };
    for (const Case& c : cases) {
        try {
            LoadWith(c.file, c.change);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::exception& e) {
            // EXPECT rather than ASSERT, so one poor message doesn't hide the remaining pieces or
            // cases.
            for (const std::string& part : c.message)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << c.what << ": " << e.what();
        }
    }
    // The shipped tables pass, and are what the other tests find loaded.
    EXPECT_NO_THROW(LoadWith("buildings.json", [](nlohmann::json&) {}));
}
