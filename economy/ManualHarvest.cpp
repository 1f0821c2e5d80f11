/*
 * Pays out a tile's harvest reward, raises the event and plays one of the entry's sounds. The tile
 * must pass CanHarvest first, which also guarantees that the entry used afterwards exists. The
 * resource flow is rebuilt only when the reward can change it.
 */
#include "economy/ManualHarvest.h"

#include "audio/Audio.h"
#include "economy/Building.h"
#include "economy/ManualHarvestData.h"
#include "economy/ResourceNetworkValues.h"
#include "economy/ResourcePool.h"
#include "engine/RandomSource.h"
#include "map/Map.h"
#include "map/MapTile.h"
#include "progression/Exploration.h"

bool ManualHarvest::CanHarvest(GridPos mapPosition) {
    if (!Exploration::IsExplored(mapPosition)) return false;
    const MapTile* tile = Map::GetMapTile(mapPosition);
    return tile && ManualHarvestData::DecidingEntry(*tile) != nullptr;
}

void ManualHarvest::Harvest(MapTile* mapTile) {
    if (!mapTile || !CanHarvest(mapTile->Position())) return;
    const HarvestData* entry = ManualHarvestData::DecidingEntry(*mapTile);
    Stock reward = entry->reward;
    // A building multiplies the reward by its level: 5 units at level 3 become 15.
    if (const ::Building* building = mapTile->Building())
        reward = Stock(reward.resource, reward.amount * building->Level());

    // Whole units: a gross of -0.5 per second counts as 0 and changes no depletion time worth a new
    // evaluation.
    const ResourceNetworkValues* flow = ResourcePool::RealResourceFlow();
    const bool draining = flow && flow->GrossRevenues[reward.resource].Count() < 0;
    // Both conditions are taken before AddAsset, because afterwards an empty stock would no longer
    // read as zero and the restart of its flow would be missed.
    const bool startsFlowing = ResourcePool::Assets()[reward.resource].amount == 0.0 &&
                               ResourcePool::RevenuesCapacity()[reward.resource].amount > 0.0;
    ResourcePool::AddAsset(reward);
    if (draining || startsFlowing) ResourcePool::Rebuild();
    HarvestEvent.Raise(mapTile->Position(), reward);
    const auto& sounds = entry->sounds;
    if (!sounds.empty())
        Audio::PlayEffect(
            sounds[static_cast<std::size_t>(engine::RandomSource::Range(0, static_cast<int>(sounds.size())))]);
}
