#include "engine/physics/HingeSolver.h"

namespace engine {

namespace {

// How the velocity of a point at an offset answers an impulse there: m - [r] I^-1 [r].
Mat3 pointResponse(const SolverBody& body, Vec3 offset) {
    const Mat3 r = Mat3::skew(offset);
    return Mat3::diagonal({body.inverseMass, body.inverseMass, body.inverseMass}) -
           r * body.inverseInertia * r;
}

float turnResponse(const SolverBody& body, Vec3 axis) {
    return axis.dot(body.inverseInertia * axis);
}

}  // namespace

void HingeSolver::add(const Setup& setup, const std::vector<SolverBody>& bodies, float dt) {
    const SolverBody& a = bodies[static_cast<std::size_t>(setup.a)];
    const SolverBody& b = bodies[static_cast<std::size_t>(setup.b)];
    Constraint c{};
    c.a = setup.a;
    c.b = setup.b;
    c.offsetA = setup.anchorOnA - a.centerOfMass;
    c.offsetB = setup.b == 0 ? Vec3{} : setup.anchorOnB - b.centerOfMass;
    c.pointMass = (pointResponse(a, c.offsetA) + pointResponse(b, c.offsetB)).inverse();
    c.pointBias = (setup.anchorOnB - setup.anchorOnA) * (kPositionCorrection / dt);

    // Turning A by (axis of A × axis of B) brings the axes together.
    c.axis = setup.axisOfA;
    const Vec3 misalignment = setup.axisOfA.cross(setup.axisOfB);
    tangentBasis(c.axis, c.across[0], c.across[1]);
    for (int i = 0; i < 2; ++i) {
        const float k = turnResponse(a, c.across[i]) + turnResponse(b, c.across[i]);
        c.acrossMass[i] = k > 1e-12f ? 1.0f / k : 0.0f;
        c.acrossBias[i] = misalignment.dot(c.across[i]) * (kPositionCorrection / dt);
    }

    // A soft row: implicit spring and damper, stable at any strength.
    const float stiffness = dt * setup.strength + setup.damper;
    c.spring = setup.spring && stiffness > 0;
    if (c.spring) {
        c.springSoftness = 1.0f / (dt * stiffness);
        c.springBias = setup.strength * setup.angleError / stiffness;
        const float k = turnResponse(a, c.axis) + turnResponse(b, c.axis);
        c.springMass = 1.0f / (k + c.springSoftness);
    }
    hinges_.push_back(c);
}

void HingeSolver::solve(std::vector<SolverBody>& bodies) {
    for (Constraint& c : hinges_) {
        SolverBody& a = bodies[static_cast<std::size_t>(c.a)];
        SolverBody& b = bodies[static_cast<std::size_t>(c.b)];

        if (c.spring) {
            const float speed = (a.angularVelocity - b.angularVelocity).dot(c.axis);
            const float impulse =
                -c.springMass * (speed + c.springBias + c.springSoftness * c.springImpulse);
            c.springImpulse += impulse;
            a.applyAngularImpulse(c.axis * impulse);
            b.applyAngularImpulse(c.axis * -impulse);
        }

        for (int i = 0; i < 2; ++i) {
            const float speed = (a.angularVelocity - b.angularVelocity).dot(c.across[i]);
            const float impulse = (c.acrossBias[i] - speed) * c.acrossMass[i];
            a.applyAngularImpulse(c.across[i] * impulse);
            b.applyAngularImpulse(c.across[i] * -impulse);
        }

        // The anchors drift apart at this speed; the impulse on A cancels it and closes the gap.
        const Vec3 drift = b.velocityAt(c.offsetB) - a.velocityAt(c.offsetA);
        const Vec3 impulse = c.pointMass * (drift + c.pointBias);
        a.applyImpulse(impulse, c.offsetA);
        b.applyImpulse(-impulse, c.offsetB);
    }
}

}  // namespace engine
