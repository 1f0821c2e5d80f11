// Binary encodings of grid positions, vectors and quaternions, component by component.
#include "persistence/VectorSerializer.h"

#include "persistence/Serializer.h"

namespace Corvex::Serialization::Vectors {

// The lock object lives until the function returns, so the three components go out under one lock,
// and another thread taking the same lock cannot put bytes between them.
void VectorSerializer::Serialize(std::ostream& stream, GridPos value) {
    auto lock = Serializer::Lock();
    // The cast selects the 32-bit overload and so fixes the stored width, whatever integer type
    // the member has.
    Serializer::Serialize(stream, static_cast<std::int32_t>(value.x));
    Serializer::Serialize(stream, static_cast<std::int32_t>(value.y));
    Serializer::Serialize(stream, static_cast<std::int32_t>(value.z));
}

void VectorSerializer::Serialize(std::ostream& stream, Vec3 value) {
    auto lock = Serializer::Lock();
    Serializer::Serialize(stream, value.x);
    Serializer::Serialize(stream, value.y);
    Serializer::Serialize(stream, value.z);
}

void VectorSerializer::Serialize(std::ostream& stream, Quat value) {
    auto lock = Serializer::Lock();
    Serializer::Serialize(stream, value.x);
    Serializer::Serialize(stream, value.y);
    Serializer::Serialize(stream, value.z);
    // w is last here and in DeserializeToQuat; nothing in the stream marks the order, so both must
    // change together.
    Serializer::Serialize(stream, value.w);
}

GridPos VectorSerializer::DeserializeToV3Int(std::istream& stream) {
    auto lock = Serializer::Lock();
    GridPos value;
    // Separate statements fix the order of the reads. As arguments of one call they could run in
    // any order and swap the components.
    value.x = Serializer::DeserializeToInt(stream);
    value.y = Serializer::DeserializeToInt(stream);
    value.z = Serializer::DeserializeToInt(stream);
    return value;
}

Vec3 VectorSerializer::DeserializeToV3(std::istream& stream) {
    auto lock = Serializer::Lock();
    Vec3 value;
    value.x = Serializer::DeserializeToFloat(stream);
    value.y = Serializer::DeserializeToFloat(stream);
    value.z = Serializer::DeserializeToFloat(stream);
    return value;
}

// Reads exactly four floats and does not normalise the result.
Quat VectorSerializer::DeserializeToQuat(std::istream& stream) {
    auto lock = Serializer::Lock();
    Quat value;
    value.x = Serializer::DeserializeToFloat(stream);
    value.y = Serializer::DeserializeToFloat(stream);
    value.z = Serializer::DeserializeToFloat(stream);
    value.w = Serializer::DeserializeToFloat(stream);
    return value;
}

} // namespace Corvex::Serialization::Vectors
