#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Terrain.h"

namespace engine::test {

// An engine with its physics world and helpers to place objects in the live scene.
struct PhysicsScene {
    Engine engine;
    PhysicsWorld& world = PhysicsWorld::of(engine);

    Object& place(std::string name, Vec3 position) {
        Object& o = engine.activeScene().createObject(std::move(name));
        o.transform().setLocalPosition(position);
        return o;
    }
    // Flat ground at height 0, 200 by 200 around the origin.
    Terrain& flatGround() {
        auto& terrain = place("Ground", {-100, 0, -100}).add<Terrain>();
        terrain.setSize(200, 200);
        return terrain;
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i)
            world.step();
    }
};

}  // namespace engine::test
