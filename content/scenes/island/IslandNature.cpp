/*
 * Fills the island with growing things, loose resources and roaming herds, at places drawn from
 * one shared random. The tables in the layout give kinds, counts and rings; scatterPoint turns a
 * ring into a place, and plant makes the first thing there and hands the same closure to the
 * respawner. Because the draws come from a single sequence, changing a count or the order of the
 * loops moves what is placed afterwards.
 */
#include <cmath>
#include <functional>
#include <string>

#include "content/scenes/island/IslandParts.h"
#include "content/scenes/island/IslandThings.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/core/ItemIds.h"

namespace island {

namespace {

constexpr float kTurn = 6.2831853f;

// The maker of one thing of a growing kind at a place. Every kind shares one closure type: the
// browser's compiler (emscripten 3.1.6) built a return of three different lambdas so that the
// trees and palms were called with a garbage place, and the island had none of them.
using Maker = engine::Object& (*)(engine::Object& parent, engine::Vec3 at);

// makeRock takes a third parameter with a default, which a function pointer can't carry, so this
// wrapper gives it the signature of Maker.
engine::Object& makeRockAt(engine::Object& parent, engine::Vec3 at) {
    return makeRock(parent, at);
}

// Whatever is neither a tree nor a coconut tree becomes a rock, so bushes must be sorted out
// before this is called.
Maker makerOf(std::string_view kind) {
    if (kind == "Tree")
        return makeTree;
    return kind == "CoconutTree" ? makeCoconutTree : makeRockAt;
}

// Maker and place are captured by value, since the respawner calls the closure long after this
// function has returned.
Respawner::Spawn growing(std::string_view kind, engine::Vec3 at) {
    const Maker maker = makerOf(kind);
    return [maker, at](engine::Object& parent) -> engine::Object& { return maker(parent, at); };
}

// The bush itself is not watched; only its apples come back. With three apples they hang at 0, 120
// and 240 degrees.
void buildBush(engine::Object& bushes, Respawner& respawner, engine::Vec3 at) {
    engine::Object& bush = makeBush(bushes, at);
    for (std::size_t k = 0; k < kApplesPerBush; ++k) {
        const float angle = kTurn * static_cast<float>(k) / kApplesPerBush;
        const engine::Vec3 spot{at.x + kAppleSpread * std::cos(angle), 0,
                                at.z + kAppleSpread * std::sin(angle)};
        plantResource(respawner, bush, items::kApple.name, items::kApple.id, spot,
                      regrowthSeconds("Apple"));
    }
}

}  // namespace

engine::Vec3 scatterPoint(engine::Random& random, const Scatter& scatter) {
    const float angle = random.range(0.0f, kTurn);
    const float inner = scatter.minRadius * scatter.minRadius;
    const float outer = scatter.maxRadius * scatter.maxRadius;
    // Even over the ring's area, not bunched at its inner edge.
    const float radius = std::sqrt(inner + (outer - inner) * random.value());
    return {scatter.centre.x + radius * std::cos(angle), 0,
            scatter.centre.z + radius * std::sin(angle)};
}

// An inner radius of 0 turns the ring into a full disc; the kind and count passed here are not
// read by scatterPoint.
engine::Vec3 herdPoint(engine::Random& random, engine::Vec3 centre) {
    return scatterPoint(random, {"Herd", 1, centre, 0, kHerdRadius});
}

void plant(Respawner& respawner, engine::Object& parent, double seconds, Respawner::Spawn spawn) {
    respawner.watch(spawn(parent), seconds, spawn);
}

void plantResource(Respawner& respawner, engine::Object& parent, std::string_view itemName,
                   std::int32_t itemID, engine::Vec3 at, double seconds) {
    // The closure copies the string view and not its characters, so the item name must outlive the
    // respawner's use of it, as the literals in the layout tables do.
    plant(respawner, parent, seconds, [=](engine::Object& under) -> engine::Object& {
        return makeResource(under, itemName, itemID, at);
    });
}

void plantAnimal(Respawner& respawner, engine::Object& parent, std::string_view kind,
                 engine::Vec3 at) {
    plant(respawner, parent, regrowthSeconds("Animal"),
          [=](engine::Object& under) -> engine::Object& { return makeAnimal(under, kind, at); });
}

void buildNature(engine::Object& env, Respawner& respawner, engine::Random& random) {
    // Here kind is the whole Scatter entry, so its name is kind.kind.
    for (const auto& [groupName, kind] : kGrowing) {
        engine::Object& group = env.createChild(std::string(groupName));
        for (std::size_t i = 0; i < kind.count; ++i) {
            const engine::Vec3 at = scatterPoint(random, kind);
            if (kind.kind == "Bush")
                buildBush(group, respawner, at);
            else
                plant(respawner, group, regrowthSeconds("Gatherable"), growing(kind.kind, at));
        }
        // The hint rock is broken once and stays broken, so its marker does not come back.
        if (kind.kind == "Rock")
            makeRock(group, kHintRockAt, "Hint");
    }

    engine::Object& resources = env.createChild("Resources");
    for (const Scatter& kind : kLyingAbout) {
        for (std::size_t i = 0; i < kind.count; ++i) {
            plantResource(respawner, resources, kind.kind, items::idOf(kind.kind),
                          scatterPoint(random, kind), regrowthSeconds("Resource"));
        }
    }

    engine::Object& animals = env.createChild("Animals");
    for (const Herd& herd : kRoamingHerds) {
        for (std::size_t i = 0; i < herd.count; ++i) {
            plantAnimal(respawner, animals, herd.kind, herdPoint(random, herd.centre));
        }
    }
}

}  // namespace island
