/*
 * Builds a small GamePlay scene in an engine of its own and gives tests short ways to run it and
 * reach its parts. SetUp only registers the scene; load() builds it, and frames() or seconds()
 * then move it on in fixed steps. The accessors look objects up afresh on each call and
 * dereference the result unchecked, so they need a loaded scene. References kept from before
 * another load() should be fetched again.
 */
#pragma once

#include <array>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Terrain.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "game/services/playerkit/AnimalDamage.h"
#include "game/services/playerkit/CameraController.h"
#include "game/services/playerkit/FirstPersonPlayer.h"
#include "game/services/playerkit/PlayerMovement.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/services/playerkit/WeaponsHolder.h"
#include "tests/support/SolidObject.h"

// The player kit as a scene lays it out: the player tagged "Player" at the origin facing +z with
// its vitals, movement, a body collider and the weapons holder (Hands, Axe, PickAxe, Knife, Bow),
// a root view with the camera controller, flat ground, and the fire control "Button-Fire" whose
// children 1 and 2 hold the knife and bow gauges. `extra` adds the test's own objects.
struct KitScene : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr std::array<const char*, 5> kWeaponNames = {"Hands", "Axe", "PickAxe", "Knife",
                                                                "Bow"};

    engine::Engine engine;
    // Set it before load(), which is when the scene is built and this is called.
    std::function<void(engine::Scene&)> extra;

    // A derived fixture that overrides this calls it first, since load() needs the registration.
    void SetUp() override {
        engine::resetClassValues();
        engine.registerScene("GamePlay", [this](engine::Scene& s) { build(s); });
    }
    // Class-wide hooks can capture the fixture or a test's locals, so they must not outlive the
    // test.
    void TearDown() override { engine::resetClassValues(); }

    // A failed ASSERT leaves only this helper, so the calling test carries on after it.
    void load() { ASSERT_TRUE(engine.loadScene("GamePlay")); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame: half a second is 30 frames even if the division
    // comes out just under 30, which plain truncation would turn into 29.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    engine::Object& player() { return *engine.findByTag("Player"); }
    FirstPersonPlayer& vitals() { return *player().get<FirstPersonPlayer>(); }
    WeaponsHolder& holder() { return *engine.findOfType<WeaponsHolder>(); }
    // Slots follow the order of kWeaponNames, so 1 is the axe.
    engine::Object& weapon(int slot) { return holder().weapons()[slot]->object(); }
    // Relies on the gauge being the first child of its overlay, as build() creates it.
    engine::Image& gauge(std::size_t overlay) {
        return *engine.findByName("Button-Fire")->child(overlay)->child(0)->get<engine::Image>();
    }

    static engine::Object& solid(engine::Scene& s, std::string name, std::string tag,
                                 engine::Vec3 at) {
        return solidObject(s, std::move(name), std::move(tag), at);
    }
    // The kind becomes the object's name, by which tests find it. It can be hurt but has no Animal
    // component; a test that needs one adds it.
    static engine::Object& animal(engine::Scene& s, std::string kind, engine::Vec3 at) {
        engine::Object& o = solid(s, std::move(kind), "Animal", at);
        o.add<AnimalDamage>();
        return o;
    }

private:
    void build(engine::Scene& s) {
        engine::Object& ground = s.createObject("Ground");
        // The terrain extends from its corner, so a 200 by 200 ground starting at -100 puts the
        // player at its middle.
        ground.transform().setLocalPosition({-100, 0, -100});
        ground.add<engine::Terrain>().setSize(200, 200);

        engine::Object& p = s.createObject("Player");
        p.setTag("Player");
        p.add<engine::AudioSource>();
        // Raises the capsule's centre above the player's origin, which lies at ground level.
        p.add<engine::CapsuleCollider>().setCenter({0, 1, 0});
        p.add<FirstPersonPlayer>();
        p.add<PlayerMovement>();
        engine::Object& weapons = p.createChild("Weapons");
        for (const char* name : kWeaponNames)
            weapons.createChild(name).add<WeaponBehaviour>();
        weapons.add<WeaponsHolder>();

        s.createObject("View").add<CameraController>();

        engine::Object& canvas = engine::createCanvas(s, "Canvas", {1280, 720});
        engine::Object& fire = engine::createRectChild(canvas, "Button-Fire");
        for (int overlay = 0; overlay < 5; ++overlay) {
            engine::Object& o = engine::createRectChild(fire, "Overlay" + std::to_string(overlay));
            engine::createRectChild(o, "Gauge").add<engine::Image>();
        }
        // Runs last so that a test's additions find the whole kit in place; calling an empty
        // std::function would throw, hence the check.
        if (extra)
            extra(s);
    }
};
