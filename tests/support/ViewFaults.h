#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Terrain.h"
#include "engine/ui/Input.h"
#include "game/services/playerkit/CameraController.h"

// What is wrong with where the view stands now, or nothing: under the ground's clearance, its
// picture's near distance inside a solid thing (the player aside) or, in third person, a solid
// thing between the player's head and the view.
inline std::string viewFault(engine::Engine& engine, const CameraController& camera) {
    const engine::PhysicsWorld& world = engine::PhysicsWorld::of(engine);
    const engine::Object& player = *camera.target;
    const engine::Vec3 at = camera.object().transform().position();
    std::string fault;
    const engine::Terrain* ground = world.activeTerrain();
    if (ground && ground->covers(at.x, at.z) &&
        at.y < ground->heightAt(at.x, at.z) + camera.groundClearance - 1e-3f)
        fault += " below the ground";
    engine::QueryFilter solid;
    solid.includeTriggers = false;
    for (const engine::Collider* c : world.overlapSphere(at, 0.1f, solid)) {
        if (&c->object() != &player && c != ground)
            fault += " inside " + c->object().name();
    }
    if (camera.thirdPerson) {
        const engine::Vec3 head =
            player.transform().position() + engine::Vec3{0, camera.followHeight, 0};
        const engine::Vec3 way = at - head;
        for (const engine::RayHit& hit : world.raycastAll(head, way, way.length(), solid)) {
            if (hit.object != &player)
                fault += " behind " + hit.object->name();
        }
    }
    if (fault.empty())
        return fault;
    return "pitch " + std::to_string(camera.pitch) + " at " + std::to_string(at.x) + ", " +
           std::to_string(at.y) + ", " + std::to_string(at.z) + fault;
}

// Holds a key for `seconds` of frames of `frame` seconds, judging the view after every frame;
// the first fault found and how many frames had one, or nothing.
inline std::string viewFaultsWhileHolding(engine::Engine& engine, engine::Input& input,
                                          const CameraController& camera, engine::KeyCode key,
                                          double seconds, double frame) {
    input.keyDown(key);
    std::string first;
    int faulty = 0;
    for (int i = 0; i < static_cast<int>(seconds / frame); ++i) {
        engine.frame(frame);
        if (std::string fault = viewFault(engine, camera); !fault.empty()) {
            ++faulty;
            if (first.empty())
                first = std::move(fault);
        }
    }
    input.keyUp(key);
    engine.frame(frame);
    return faulty ? std::to_string(faulty) + " frames, first: " + first : "";
}

// Looks from where the view is to fully up, then all the way down, with the look keys, judging
// the view after every frame; what went wrong, or nothing.
inline std::string viewFaultsLookingUpAndDown(engine::Engine& engine, engine::Input& input,
                                              const CameraController& camera, double frame) {
    std::string faults;
    const auto note = [&faults](const std::string& fault) {
        if (!fault.empty())
            faults += (faults.empty() ? "" : "; ") + fault;
    };
    note(viewFault(engine, camera));
    const double sweep = (camera.maxPitch - camera.minPitch) / camera.pitchSpeed + 0.25;
    note(viewFaultsWhileHolding(engine, input, camera, engine::KeyCode::UpArrow, sweep, frame));
    if (camera.pitch != camera.minPitch)
        note("stopped short of looking fully up at pitch " + std::to_string(camera.pitch));
    note(viewFaultsWhileHolding(engine, input, camera, engine::KeyCode::DownArrow, sweep, frame));
    if (camera.pitch != camera.maxPitch)
        note("stopped short of looking fully down at pitch " + std::to_string(camera.pitch));
    return faults;
}
