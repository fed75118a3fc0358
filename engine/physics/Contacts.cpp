#include "engine/physics/Contacts.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsMath.h"

namespace engine {

namespace {

// A ball of some radius at a probe point, tested against a shape's distance field. Which side
// the probe sits on decides the normal's direction and where the contact point lies.
struct Probe {
    const WorldShape& target;
    float margin;
    std::vector<ContactPoint>& out;

    void fromMoving(Vec3 point, float radius, int feature) {
        const SurfaceDistance d = signedDistance(target, point);
        const float separation = d.distance - radius;
        if (separation < margin)
            out.push_back({point - d.normal * radius, d.normal, separation, feature});
    }
    // The target is the moving shape; the probe sits on the still one.
    void fromStill(Vec3 point, float radius, int feature) {
        const SurfaceDistance d = signedDistance(target, point);
        const float separation = d.distance - radius;
        if (separation < margin)
            out.push_back({point - d.normal * d.distance, -d.normal, separation, feature});
    }
};

bool isSphere(const WorldShape& round) {
    return round.a == round.b;
}

// Where a round shape probes a box: its ends and, for a capsule, the point nearest the box when
// that lies between the ends.
template <class ProbeAt>
void probeRoundAgainstBox(const WorldShape& round, const WorldShape& box, ProbeAt probeAt) {
    probeAt(round.a, 0);
    if (isSphere(round))
        return;
    probeAt(round.b, 1);
    const float t = closestParameterToBox(round.a, round.b, box);
    if (t > 0.02f && t < 0.98f)
        probeAt(round.a + (round.b - round.a) * t, 2);
}

void roundAgainstRound(const WorldShape& moving, const WorldShape& still, float margin,
                       std::vector<ContactPoint>& out) {
    const SegmentPoints closest = closestPointsOnSegments(moving.a, moving.b, still.a, still.b);
    const Vec3 between = closest.onFirst - closest.onSecond;
    const float length = between.length();
    const Vec3 normal = length > 1e-6f ? between * (1.0f / length) : Vec3{0, 1, 0};
    const float separation = length - moving.radius - still.radius;
    if (separation < margin)
        out.push_back({closest.onFirst - normal * moving.radius, normal, separation, 0});
}

void againstHeightField(const WorldShape& moving, Probe& probe) {
    if (moving.kind == ShapeKind::Box) {
        const auto corners = boxCorners(moving);
        for (std::size_t i = 0; i < corners.size(); ++i)
            probe.fromMoving(corners[i], 0, static_cast<int>(i));
        return;
    }
    // Points along a capsule no further apart than its radius, so it lies on bumps too.
    const float length = (moving.b - moving.a).length();
    const int pieces =
        isSphere(moving)
            ? 0
            : std::clamp(static_cast<int>(std::ceil(length / std::max(moving.radius, 0.05f))), 1,
                         8);
    for (int i = 0; i <= pieces; ++i) {
        const float t = pieces == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(pieces);
        probe.fromMoving(moving.a + (moving.b - moving.a) * t, moving.radius, i);
    }
}

}  // namespace

void findContacts(const WorldShape& moving, const WorldShape& still, float margin,
                  std::vector<ContactPoint>& out) {
    if (moving.kind == ShapeKind::HeightField)
        return;  // the ground never moves
    if (still.kind == ShapeKind::HeightField) {
        Probe probe{still, margin, out};
        againstHeightField(moving, probe);
        return;
    }
    if (moving.kind == ShapeKind::Round && still.kind == ShapeKind::Round) {
        roundAgainstRound(moving, still, margin, out);
        return;
    }
    if (moving.kind == ShapeKind::Round) {
        Probe probe{still, margin, out};
        probeRoundAgainstBox(moving, still,
                             [&](Vec3 p, int f) { probe.fromMoving(p, moving.radius, f); });
        return;
    }
    // The moving shape is a box.
    Probe intoMoving{moving, margin, out};
    if (still.kind == ShapeKind::Round) {
        probeRoundAgainstBox(still, moving,
                             [&](Vec3 p, int f) { intoMoving.fromStill(p, still.radius, f); });
        return;
    }
    Probe intoStill{still, margin, out};
    const auto movingCorners = boxCorners(moving);
    const auto stillCorners = boxCorners(still);
    for (std::size_t i = 0; i < 8; ++i) {
        intoStill.fromMoving(movingCorners[i], 0, static_cast<int>(i));
        intoMoving.fromStill(stillCorners[i], 0, static_cast<int>(8 + i));
    }
}

}  // namespace engine
