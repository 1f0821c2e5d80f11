// The moving buildings' frames as the desktop draws them.
#include "assets/ArtFrames.h"
#include "assets/BuildingArt.h"

bool ArtFrames::BuildingMoves(const std::string& type) { return BuildingArt::Moves(type); }

ArtImage ArtFrames::BuildingFrame(const std::string& type, int frame) { return BuildingArt::Frame(type, frame); }
