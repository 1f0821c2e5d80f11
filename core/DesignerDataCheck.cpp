/*
 * Looks up the names that buildings use in the research, terrain and feature tables, and throws at
 * the first one that is not found, so later problems show only once earlier ones are mended.
 */
#include "core/DesignerDataCheck.h"

#include <fmt/format.h>

#include <stdexcept>

#include "economy/BuildingsData.h"
#include "economy/NaturalFeaturesData.h"
#include "map/MapTilesData.h"
#include "progression/ResearchesData.h"

void DesignerDataCheck::Run() {
    if (!MapTilesData::GetMapTileData("ocean"))
        throw std::runtime_error("terrain.json: there is no \"ocean\" terrain, which the world's sea is made of");
    for (const Building::Data& building : BuildingsData::BuildingTypes()) {
        // Throws rather than collects, and puts the building's type into each message.
        auto fail = [&](const std::string& what) {
            throw std::runtime_error(fmt::format("buildings.json: {0}: {1}", building.Type, what));
        };
        for (const std::string& research : building.prerequisites)
            if (!ResearchesData::GetData(research))
                fail(fmt::format("the prerequisite \"{0}\" is no research type, so it could never be built", research));
        for (const std::string& terrain : building.canBuildOnType)
            if (!MapTilesData::GetMapTileData(terrain))
                fail(fmt::format("canBuildOn names \"{0}\", which is no terrain type", terrain));
        // An empty feature name is passed over instead of looked up, so it counts as no error.
        for (const std::string& feature : building.mustBuildOnFeature)
            if (!feature.empty() && !NaturalFeaturesData::GetData(feature))
                fail(fmt::format("mustBuildOnFeature names \"{0}\", which is no feature type", feature));
    }
}
