#pragma once

#include <array>

#include "engine/core/Math.h"
#include "render/Mat4.h"

namespace render {

// The space a view-projection sees, as six planes, to skip what lies wholly outside it. The tests
// are conservative: a box or ball near a corner may pass though nothing of it shows.
class ViewFrustum {
public:
    explicit ViewFrustum(const Mat4& viewProjection);

    bool mayShowBox(engine::Vec3 low, engine::Vec3 high) const;
    bool mayShowBall(engine::Vec3 centre, float radius) const;

private:
    // Each plane as a x + b y + c z + d >= 0 inside, (a, b, c) of unit length.
    struct Plane {
        engine::Vec3 normal;
        float offset;
    };
    std::array<Plane, 6> planes_;
};

}  // namespace render
