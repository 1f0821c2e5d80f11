// The camera section of the user data: where the camera over the map stands (three floats) and its
// orthographic size. The camera is the one the interface names (GameInterface::MapCamera), so the model
// keeps the record without knowing the camera controls.
#pragma once
#include <iosfwd>

class CameraRecord {
public:
    // Without a camera the record holds zeros.
    static void Save(std::ostream& stream);
    // Sets the camera directly: no clamping, no event. Without a camera the record is read and dropped.
    static void Load(std::istream& stream);
};
