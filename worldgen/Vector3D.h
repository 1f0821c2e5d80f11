// A double-precision 3-component vector (the gradients of the noise).
#pragma once

namespace Nymra::Physics {

struct Vector3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

} // namespace Nymra::Physics
