// The art that moves: the sea's swell, the drifting clouds over unexplored cells, the glints on ocean
// deposits. The atlas registers each such texture when it first makes it; Step moves every registered
// texture to the frame of a time (a new picture through Texture::Update, only when its frame changed).
// All of them step at one low rate, so a view that shows them redraws FramesPerSecond times a second.
#pragma once
#include <string>

#include "assets/ArtImage.h"
#include "engine/Texture.h"

class AnimatedArt {
public:
    static constexpr float FramesPerSecond = 8.0f;

    // Whether the art of a name moves.
    static bool IsAnimated(const std::string& name);
    // A frame of a moving picture; false for a name that does not move.
    static bool DrawFrame(const std::string& name, int frame, ArtImage& image);

    // The atlas made a texture of a moving name (with frame 0).
    static void Track(const std::string& name, engine::TextureId texture);
    // Moves every tracked texture that the last drawn scene showed to its frame at `seconds`; returns the
    // seconds until the next frame is due, or a negative number when nothing shown moves. Textures that no
    // longer exist are dropped; one that comes back into view catches up at the next step.
    // With `clouds` false the clouds are left as they are (nothing on the map is under fog).
    static float Step(double seconds, bool clouds = true);
    static std::size_t Tracked();
    // Whether moving art is drawn still (frame 0 for ever): tests, pictures for comparison.
    static void SetStill(bool still);
    static bool Still();
    static void Clear();
};
