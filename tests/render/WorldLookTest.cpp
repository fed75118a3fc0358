#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Terrain.h"
#include "game/inventory/PickUpItem.h"
#include "game/services/playerkit/Animal.h"
#include "game/services/playerkit/AnimalDamage.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/services/playerkit/WeaponsHolder.h"
#include "game/world/StoneCut.h"
#include "render/AnimalShapes.h"
#include "render/Lighting.h"
#include "render/Poses.h"
#include "render/TerrainMesh.h"
#include "render/WorldModels.h"

namespace {

TEST(WorldModels, EachThingIsDrawnByItsComponentTagAndName) {
    engine::Engine engine;
    engine.log().setEcho(false);
    struct Case {
        std::string parent, parentTag, name, tag;
        bool pickUp;
        std::optional<render::Model> expected;
    };
    const Case cases[] = {
        {"Trees", "Untagged", "Tree", "Wood", false, render::Model::Tree},
        {"Palms", "Untagged", "CoconutTree", "Coconut", false, render::Model::CoconutTree},
        {"Rocks", "Untagged", "Rock", "Stone", false, render::Model::Rock},
        // A piece of wood lying about carries the tree's tag but is an item.
        {"Resources", "Untagged", "Wood", "Wood", true, render::Model::LogItem},
        {"Resources", "Untagged", "Bandage", "Untagged", true, render::Model::Item},
        {"Animals", "Untagged", "CROCODILE", "Animal", false, render::Model::Crocodile},
        {"Player", "Player", "FemaleClothes", "Untagged", false, render::Model::FemaleClothes},
        {"Player", "Player", "Weapons", "Untagged", false, std::nullopt},
        {"Campfire", "Untagged", "Fire", "Untagged", false, render::Model::Fire},
        {"Torch", "Untagged", "Fire", "Untagged", false, std::nullopt},
        {"Campfire", "Untagged", "Display", "Untagged", false, std::nullopt},
    };
    engine.registerScene("World", [&](engine::Scene& scene) {
        for (const Case& c : cases) {
            engine::Object& parent = scene.createObject(c.parent);
            parent.setTag(c.parentTag);
            engine::Object& o = parent.createChild(c.name);
            o.setTag(c.tag);
            if (c.pickUp)
                o.add<PickUpItem>();
        }
    });
    ASSERT_TRUE(engine.loadScene("World"));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const engine::Object& o = *engine.activeScene().root(i)->child(0);
        EXPECT_EQ(render::modelFor(o), cases[i].expected)
            << cases[i].parent << "/" << cases[i].name;
    }
}

TEST(WorldModels, EveryShapeHasTrianglesAtEveryDetail) {
    for (std::size_t i = 0; i < render::kModelCount; ++i) {
        for (int sides : {3, 16}) {
            const auto mesh = render::buildModel(static_cast<render::Model>(i), sides);
            EXPECT_FALSE(mesh.vertices.empty()) << i;
            EXPECT_EQ(mesh.vertices.size() % 3, 0u) << i;
        }
    }
}

// A coarse cut still reaches the far edges, and every corner sits on the ground.
TEST(WorldLook, TheTerrainMeshCoversTheWholeTerrainAtEveryStride) {
    engine::Engine engine;
    engine.log().setEcho(false);
    engine::Terrain* terrain = nullptr;
    engine.registerScene("World", [&](engine::Scene& scene) {
        engine::Object& ground = scene.createObject("Terrain");
        ground.transform().setPosition({-5, 0, 2});
        terrain = &ground.add<engine::Terrain>();
        terrain->setSize(20, 10);
        std::vector<float> heights;
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 11; ++column)
                heights.push_back(static_cast<float>(row * column) * 0.1f);
        }
        terrain->setHeights(11, 6, std::move(heights));
    });
    ASSERT_TRUE(engine.loadScene("World"));
    const engine::Vec3 origin = terrain->origin();
    for (int stride : {1, 3, 4}) {
        const render::MeshData mesh = render::buildTerrainMesh(*terrain, 0, stride);
        ASSERT_FALSE(mesh.vertices.empty());
        float maxX = -1e9f, maxZ = -1e9f;
        for (const render::MeshVertex& v : mesh.vertices) {
            maxX = std::max(maxX, v.x);
            maxZ = std::max(maxZ, v.z);
            EXPECT_NEAR(v.y, terrain->heightAt(v.x, v.z), 1e-4f);
            EXPECT_GT(v.ny, 0);  // faces up, so the sun lights it
        }
        EXPECT_FLOAT_EQ(maxX, origin.x + 20) << stride;
        EXPECT_FLOAT_EQ(maxZ, origin.z + 10) << stride;
    }
}

TEST(WorldLook, BeachSandLiesBetweenTheSeaAndTheGrass) {
    const render::Rgb wet = render::groundColour(0), beach = render::groundColour(1);
    const render::Rgb grass = render::groundColour(5);
    EXPECT_GT(beach.r, grass.r);                  // sand is warmer than grass
    EXPECT_GT(grass.g, grass.r);                  // grass is green
    EXPECT_LT(wet.r + wet.g, beach.r + beach.g);  // wet sand is darker
}

float brightness(render::Rgb c) {
    return c.r + c.g + c.b;
}

TEST(WorldLook, TheSkyAndTheLightFollowTheSun) {
    const render::Lighting noon = render::lightingFor({0.1f, 1, 0.1f}, 1);
    const render::Lighting dusk = render::lightingFor({1, 0.05f, 0}, 1);
    const render::Lighting night = render::lightingFor({0.3f, -0.8f, 0}, 0);
    EXPECT_NEAR(noon.daylight, 1, 1e-4f);
    EXPECT_GT(noon.sky.b, noon.sky.r);
    EXPECT_GT(dusk.sky.r, dusk.sky.b);  // a warm sky at sunset
    EXPECT_EQ(night.daylight, 0);
    EXPECT_LT(brightness(night.sky), 0.35f);
    EXPECT_LT(brightness(night.ambient), brightness(noon.ambient));
}

// Sunlit beach sand keeps its colour at noon, and by night the moon, from above the horizon,
// leaves the sand dark but far from black; a brighter-nights setting lifts it.
TEST(WorldLook, NoonNeverBleachesTheSandAndTheMoonLightsTheNight) {
    const render::Rgb sand = render::groundColour(1);
    auto lit = [&](const render::Lighting& light) {
        const float facing = std::max(light.towardsLight.y, 0.0f);
        return render::Rgb{sand.r * (light.ambient.r + light.light.r * facing),
                           sand.g * (light.ambient.g + light.light.g * facing),
                           sand.b * (light.ambient.b + light.light.b * facing)};
    };
    const render::Rgb noon = lit(render::lightingFor({0, 1, 0}, 1));
    EXPECT_LT(std::max({noon.r, noon.g, noon.b}), 0.97f);
    EXPECT_GT(noon.r, noon.b);  // still sand, not grey

    const render::Lighting moonlit = render::lightingFor({0.3f, -0.8f, 0}, 0);
    EXPECT_GT(moonlit.towardsLight.y, 0.3f);
    EXPECT_GT(moonlit.light.b, moonlit.light.r);  // a cool moon
    const render::Rgb night = lit(moonlit);
    EXPECT_GT(brightness(night), 0.45f);
    EXPECT_LT(brightness(night), brightness(noon) * 0.45f);
    const render::Rgb brighter = lit(render::lightingFor({0.3f, -0.8f, 0}, 0, 2));
    EXPECT_GT(brightness(brighter), brightness(night) * 1.5f);
}

// A struck rock shudders (unless the player asked for reduced motion) and throws its chips
// towards the striker for a moment, then lies still where it lay.
TEST(WorldLook, AStruckRockShakesAndThrowsChipsForAMoment) {
    engine::Engine engine;
    engine.log().setEcho(false);
    engine::Object* rock = nullptr;
    engine.registerScene("World", [&](engine::Scene& scene) {
        rock = &scene.createObject("Rock");
        rock->setTag("Stone");
        rock->transform().setPosition({10, 0, 10});
        rock->add<StoneCut>();
    });
    ASSERT_TRUE(engine.loadScene("World"));
    const engine::Vec3 striker{10, 0, 14};
    auto posed = [&](double now) {
        std::vector<render::DrawPart> parts;
        render::posedParts(*rock, render::Model::Rock, now, striker, parts);
        return parts;
    };
    auto chips = [](const std::vector<render::DrawPart>& parts) {
        return std::count_if(parts.begin(), parts.end(), [](const render::DrawPart& part) {
            return part.model == render::Model::Chip;
        });
    };
    const auto still = posed(0);
    EXPECT_EQ(chips(still), 0);
    rock->get<StoneCut>()->noteStruck();
    const double struck = engine.time().time();
    const auto moment = posed(struck + 0.05);
    EXPECT_GT(chips(moment), 3);
    EXPECT_NE(moment.back().placement.m, still.back().placement.m);
    for (const render::DrawPart& part : moment) {
        if (part.model == render::Model::Chip) {
            EXPECT_GT(part.placement.at(2, 3), 10);  // on the striker's side
        }
    }
    const auto later = posed(struck + 2);
    EXPECT_EQ(chips(later), 0);
    EXPECT_EQ(later.back().placement.m, still.back().placement.m);
    // With reduced motion the chips still fly, but the rock keeps still.
    engine.prefs().setInt("ReducedMotion", 1);
    const auto calm = posed(struck + 0.05);
    EXPECT_GT(chips(calm), 3);
    EXPECT_EQ(calm.back().placement.m, still.back().placement.m);
}

// A rabbit standing still keeps its legs straight under it; fleeing from the player it hops,
// front legs against back ones, and its body leaves the ground.
TEST(WorldLook, AnAnimalsLegsMoveInStepWhileItRuns) {
    engine::Engine engine;
    engine.log().setEcho(false);
    engine::Object* rabbit = nullptr;
    engine.registerScene("World", [&](engine::Scene& scene) {
        scene.createObject("Player").setTag("Player");
        rabbit = &scene.createObject("Rabbit");
        rabbit->transform().setPosition({0, 0, 2});
        rabbit->add<AnimalDamage>();
        rabbit->add<Animal>();
    });
    ASSERT_TRUE(engine.loadScene("World"));
    const auto legs = render::legLayoutOf(render::Model::Rabbit);
    ASSERT_TRUE(legs);
    auto posed = [&] {
        std::vector<render::DrawPart> parts;
        render::posedParts(*rabbit, render::Model::Rabbit, 0, {}, parts);
        return parts;
    };
    // A leg's foot: straight down from its hip, or swung off that line.
    auto footOffset = [&](const std::vector<render::DrawPart>& parts, std::size_t leg) {
        const render::Mat4& m = parts[1 + leg].placement;
        const engine::Vec3 hip = m.transformPoint({});
        const engine::Vec3 foot = m.transformPoint({0, -legs->length, 0});
        return engine::Vec3{foot.x - hip.x, 0, foot.z - hip.z}.length();
    };
    const auto standing = posed();
    ASSERT_EQ(standing.size(), 5u);
    EXPECT_EQ(standing[1].model, legs->leg);
    for (std::size_t leg = 0; leg < 4; ++leg)
        EXPECT_NEAR(footOffset(standing, leg), 0, 1e-4f);
    for (int i = 0; i < 7; ++i)
        engine.frame(1.0 / 60);
    ASSERT_GT(rabbit->get<Animal>()->speed(), 0);
    const auto running = posed();
    EXPECT_GT(footOffset(running, 0) + footOffset(running, 2), 0.01f);
    EXPECT_GT(running[0].placement.at(1, 3), rabbit->transform().position().y);
}

// The castaway's right arm hangs at rest with the axe in its hand; a strike raises the arm and
// brings it down, the axe going with the hand, and both come back to rest.
TEST(WorldLook, TheCastawaysArmSwingsWithTheToolOnEachStrike) {
    engine::Engine engine;
    engine.log().setEcho(false);
    engine::Object* body = nullptr;
    WeaponsHolder* holder = nullptr;
    engine.registerScene("World", [&](engine::Scene& scene) {
        engine::Object& player = scene.createObject("Player");
        player.setTag("Player");
        engine::Object& weapons = player.createChild("Weapons");
        weapons.createChild("Axe").add<WeaponBehaviour>();
        holder = &weapons.add<WeaponsHolder>();
        body = &player.createChild("MaleClothes");
    });
    ASSERT_TRUE(engine.loadScene("World"));
    engine.frame(1.0 / 60);
    // The arm and the axe, in that order after the body.
    auto posed = [&] {
        std::vector<render::DrawPart> parts;
        render::posedParts(*body, render::Model::MaleClothes, 0, {}, parts);
        EXPECT_EQ(parts.size(), 3u);
        parts.resize(3, {render::Model::Glow, {}});
        EXPECT_EQ(parts[1].model, render::Model::CastawayArm);
        EXPECT_EQ(parts[2].model, render::Model::AxeTool);
        return parts;
    };
    auto hand = [](const render::DrawPart& arm) {
        return arm.placement.transformPoint({0, -0.6f, 0});
    };
    const auto rest = posed();
    EXPECT_LT(hand(rest[1]).y, render::kCastawayShoulder.y);  // hanging down
    holder->fire();
    engine.frame(0.07);  // drawn back: the hand over the shoulder
    const auto raised = posed();
    EXPECT_GT(hand(raised[1]).y, render::kCastawayShoulder.y);
    EXPECT_NE(raised[2].placement.m, rest[2].placement.m);
    engine.frame(0.1);  // brought down in front
    const auto struck = posed();
    EXPECT_GT(hand(struck[1]).z, hand(rest[1]).z + 0.2f);
    engine.frame(0.5);
    const auto after = posed();
    EXPECT_EQ(after[1].placement.m, rest[1].placement.m);
    EXPECT_EQ(after[2].placement.m, rest[2].placement.m);
}

}  // namespace
