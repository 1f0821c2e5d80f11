// The text dump of a generated world: seed, start position, islands, and every tile sorted by position.
#pragma once
#include <cstdint>
#include <string>

class WorldDump {
public:
    // Generates the world of the seed on an empty map (map and exploration are cleared first) and dumps it.
    static std::string Generate(std::uint32_t seed);
    // Dumps the world and map as they are.
    static std::string Text();
};
