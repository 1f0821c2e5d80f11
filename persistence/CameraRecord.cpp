/*
 * Writes and reads the map camera's state as a fixed record, the position followed by the size, an
 * order that saving and loading must share.
 */
#include "persistence/CameraRecord.h"

#include <istream>
#include <ostream>

#include "core/GameInterface.h"
#include "engine/Camera.h"
#include "persistence/Serializer.h"
#include "persistence/VectorSerializer.h"

void CameraRecord::Save(std::ostream& stream) {
    engine::Camera* camera = GameInterface::Current().MapCamera();
    const Vec3 position = camera ? camera->Position() : Vec3{};
    const float size = camera ? camera->orthographicSize : 0.0f;
    Corvex::Serialization::Vectors::VectorSerializer::Serialize(stream, position);
    Corvex::Serialization::Serializer::Serialize(stream, size);
}

void CameraRecord::Load(std::istream& stream) {
    // Both values are read before the camera is looked up, so the stream stands after the record
    // even when there is no camera to receive them.
    const Vec3 position = Corvex::Serialization::Vectors::VectorSerializer::DeserializeToV3(stream);
    const float size = Corvex::Serialization::Serializer::DeserializeToFloat(stream);
    engine::Camera* camera = GameInterface::Current().MapCamera();
    if (camera == nullptr) return;
    camera->SetPosition(position);
    camera->orthographicSize = size;
}
