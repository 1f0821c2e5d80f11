// The drawn buildings: one sprite per building type, the launch pad's empty pad, and the markers drawn
// over the map (selection highlight pieces, treasure marker).
#pragma once
#include <string>
#include <vector>

#include "assets/ArtImage.h"

class BuildingArt {
public:
    // The building types that have their own drawing.
    static const std::vector<std::string>& Types();
    // The sprite of a building type; a type without its own drawing gets a plain workshop.
    static ArtImage Sprite(const std::string& type);
    // Buildings at work move a little (turning wheels and sails, flickering fires, blinking lights) in a loop
    // of Frames pictures; Sprite is the first.
    static constexpr int Frames = 16;
    static bool Moves(const std::string& type);
    static ArtImage Frame(const std::string& type, int frame);
    static std::string Name(const std::string& type) { return "building/" + type; }
    // Whether a type (or a table's tile name such as "lumber_camp") has its own drawing.
    static bool Has(const std::string& type);
    // Underscores read as blanks.
    static std::string Normalized(std::string type) {
        for (char& c : type)
            if (c == '_') c = ' ';
        return type;
    }
    // The empty pad's names: its own and the end of game's "launch pad empty".
    static bool IsEmptyPad(const std::string& name);

    // The launch pad with no rocket on it.
    static ArtImage EmptyPad();
    static std::string EmptyPadName() { return "building/launch pad/empty"; }

    // Selection highlight pieces in the order Floor, North, NorthEast, East, South, SouthWest, West.
    // NorthEast is the back half of a ring around the cell, SouthWest the front half.
    static std::vector<ArtImage> SelectPieces();
    static const std::vector<std::string>& SelectPieceNames();

    // The marker of a treasure map's target cell, shown over fog.
    static ArtImage TreasureMarker();
    static std::string TreasureMarkerName() { return "marker/treasure"; }
};
