/*
 * Supplies the steps that gathering hits are built from: giving items, showing notices, wearing a
 * tool, falling and checking the mission. onStart finds the player, inventory and notices that the
 * later steps rely on. A subclass calls the steps from its increaseCounter, and delayed work goes
 * through callLater.
 */
#include "game/world/Gatherable.h"

#include "engine/core/Engine.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/gameplay/GameController.h"
#include "game/inventory/Inventory.h"
#include "game/world/GatheringRouter.h"
#include "game/world/WorldLookups.h"

namespace {

// A tool is spent after five uses.
constexpr float kWearPerUse = 0.2f;
constexpr double kRemoveFallenAfter = 6.0;

}  // namespace

void Gatherable::onCreate() {
    installGatheringRouter();
}

void Gatherable::noteStruck() {
    struckAt_ = engine().time().time();
}

void Gatherable::onStart() {
    engine::Engine& e = engine();
    _player = e.findByTag("Player");
    // Without a player the inventory stays unset, and addResource then logs each gain as lost.
    if (_player)
        _inventory = world::mainInventory(e);
    Temp = e.findByName("WoodCut");
}

void Gatherable::addResource(std::int32_t itemID, std::int32_t amount) {
    Inventory* inventory = _inventory.get();
    if (!inventory) {
        engine().log().warning(world::kWorldLog, object().name() + ": no main inventory, " +
                                                     std::to_string(amount) + " of item " +
                                                     std::to_string(itemID) + " lost");
        return;
    }
    inventory->addProducedItem(itemID, amount);
}

void Gatherable::setNotice(std::size_t notice, bool shown) {
    world::setChildActive(Temp.get(), notice, shown);
}

void Gatherable::wearTool(std::int32_t& useCounter, const saved_keys::IntKey& countKey,
                          engine::Image* gauge) {
    // The caller's own counter is changed and stored at once, gauge or not. A gauge at 1.0 reads
    // 0.4 after three uses.
    ++useCounter;
    saved_keys::write(engine().prefs(), countKey, useCounter);
    if (gauge)
        gauge->setFillAmount(gauge->fillAmount() - kWearPerUse);
}

void Gatherable::fall(float impulseZ) {
    // The collider turns convex before the body turns dynamic, since physics engines commonly do
    // not support concave meshes on moving bodies.
    if (auto* collider = object().get<engine::MeshCollider>())
        collider->setConvex(true);
    if (auto* body = object().get<engine::RigidBody>()) {
        body->setKinematic(false);
        if (impulseZ != 0)
            body->addImpulse({0, 0, impulseZ});
    }
    // Removal is scheduled even when the object has no collider or body to fall with.
    removeAfter(kRemoveFallenAfter);
}

void Gatherable::removeAfter(double seconds) {
    callLater("Destroy", seconds, [this] { engine().destroy(object()); });
}

void Gatherable::checkGoal(GoalKind kind, std::int32_t tally) {
    const Mission* goal = findGoal(saved_keys::read(engine().prefs(), saved_keys::Mission), kind);
    // A tally past the count matches nothing: with a count of 5, a tally of 5 completes the
    // mission and 6 does not.
    if (goal && tally == goal->count)
        GameController::completeMission(engine());
}
