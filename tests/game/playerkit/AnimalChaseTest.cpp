#include <cmath>

#include "game/services/playerkit/Animal.h"
#include "game/services/playerkit/WeaponStats.h"
#include "tests/game/playerkit/KitScene.h"

namespace {

struct AnimalChaseTest : KitScene {
    // Walks the player straight at the animal for up to `limit` seconds; the nearest it came.
    float chase(engine::Object& animal, double limit) {
        auto& legs = *player().get<PlayerMovement>();
        float nearest = 1e9f;
        for (int frame = 0; frame < static_cast<int>(limit / kFrame); ++frame) {
            const engine::Vec3 to = animal.transform().position() - player().transform().position();
            const float distance = std::hypot(to.x, to.z);
            nearest = std::min(nearest, distance);
            const float yaw = std::atan2(to.x, to.z) * 180.0f / 3.14159265f;
            player().transform().setLocalEulerAngles({0, yaw, 0});
            legs.scriptedMove = {0, 1};
            frames(1);
        }
        return nearest;
    }
};

}  // namespace

// Rabbits are hunted with the knife: a player who walks after one must get it within a swing.
TEST_F(AnimalChaseTest, AFleeingRabbitCanBeCaughtWithinAKnifeSwing) {
    extra = [](engine::Scene& s) {
        engine::Object& rabbit = animal(s, "Rabbit", {0, 0, 4});
        rabbit.add<Animal>();
    };
    load();
    engine::Object& rabbit = *engine.findByName("Rabbit");
    EXPECT_LT(chase(rabbit, 20), weaponStats("Knife").reach);
}
