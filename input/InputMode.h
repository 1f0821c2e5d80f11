// The unit in which the touch input reports its measurements.
#pragma once

namespace Corvex {

enum class InputMode {
    World2D = 0, // world units: pixels / screen height * camera orthographic size * 2
    Screen = 1,  // fractions of the screen height
    Pixel = 2,   // pixels
};

} // namespace Corvex
