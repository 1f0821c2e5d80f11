// Golden images: a rendered frame compared with a PNG under tests/golden/expected, with a small tolerance.
// A failure writes the frame and a difference image into the build folder; SKERRY_UPDATE_EXPECTED=1
// rewrites the expected picture instead (review it in the diff).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct GoldenResult {
    bool ok = false;
    std::string message;
};

// `rgba`: width * height straight RGBA rows from the top. A pixel differs when a channel is off by more than
// `channelTolerance`; the image passes while at most `pixelFraction` of its pixels differ.
GoldenResult CompareWithGolden(const std::string& name, const std::vector<std::uint8_t>& rgba, int width, int height,
                               int channelTolerance = 12, double pixelFraction = 0.002);
