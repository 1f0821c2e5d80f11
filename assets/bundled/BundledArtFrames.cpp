// The moving buildings' frames in a build without cairo: frame 0 from the baked pack with the frame's
// difference laid over it.
#include "assets/ArtCache.h"
#include "assets/ArtFrames.h"
#include "assets/BuildingArt.h"
#include "assets/bundled/BundledArt.h"

namespace {
std::string BuildingName(const std::string& type) { return BuildingArt::Name(BuildingArt::Normalized(type)); }
} // namespace

bool ArtFrames::BuildingMoves(const std::string& type) {
    return ArtCache::Find(FrameName(BuildingName(type), 1)) != nullptr;
}

ArtImage ArtFrames::BuildingFrame(const std::string& type, int frame) {
    const std::string name = BuildingName(type);
    ArtImage first, difference;
    BundledArt::Find(name, first);
    const int f = ((frame % BuildingArt::Frames) + BuildingArt::Frames) % BuildingArt::Frames;
    if (f == 0 || !BundledArt::Find(FrameName(name, f), difference)) return first;
    return Apply(std::move(first), difference);
}
