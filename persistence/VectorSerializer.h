// Binary encodings of grid positions, vectors and quaternions, component by component.
#pragma once
#include <istream>
#include <ostream>

#include "core/GridPos.h"
#include "core/Vec.h"

namespace Corvex::Serialization::Vectors {

class VectorSerializer {
public:
    // x, y, z as 32-bit integers (12 bytes).
    static void Serialize(std::ostream& stream, GridPos value);
    // x, y, z as 32-bit floats (12 bytes).
    static void Serialize(std::ostream& stream, Vec3 value);
    // x, y, z, w as 32-bit floats (16 bytes).
    static void Serialize(std::ostream& stream, Quat value);

    static GridPos DeserializeToV3Int(std::istream& stream);
    static Vec3 DeserializeToV3(std::istream& stream);
    static Quat DeserializeToQuat(std::istream& stream);

    // A writer callable for the overloads above, for collections of them.
    struct Write {
        template <class T>
        void operator()(std::ostream& stream, const T& value) const {
            Serialize(stream, value);
        }
    };
};

} // namespace Corvex::Serialization::Vectors
