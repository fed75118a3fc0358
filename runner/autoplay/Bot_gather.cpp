// Gathering: walking over items lying about, and swinging the axe at trees and the pick-axe at
// rocks.

#include <limits>

#include "engine/core/Engine.h"
#include "game/inventory/PickUpItem.h"
#include "game/world/Gatherable.h"
#include "game/world/StoneCut.h"
#include "runner/Steps.h"
#include "runner/autoplay/Bot.h"

namespace {

// Hits that fell a tree and break a rock.
constexpr int kTreeHits = 5;
constexpr int kRockHits = 3;
// Close enough to swing at a trunk or a rock (the axe reaches 2.2) without walking into it.
constexpr float kSwingReach = 1.6f;
// Automatic pick-up takes an item within 2.5; walking on to its spot makes sure.
constexpr float kPickUpReach = 0.5f;
// Swings without a hit landing before the bot looks for another target.
constexpr int kMissesAllowed = 2;

std::string itemNameOf(const PickUpItem& pickUp) {
    return pickUp.item ? pickUp.item->itemName : pickUp.object().name();
}

}  // namespace

StepOutcome Bot::collect(const std::string& item) {
    PickUpItem* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (PickUpItem* pickUp : session_.engine().findAllOfType<PickUpItem>()) {
        if (itemNameOf(*pickUp) != item)
            continue;
        if (const float d = distanceTo(pickUp->object()); d < best) {
            best = d;
            nearest = pickUp;
        }
    }
    if (!nearest)
        return StepOutcome::failed("no " + item + " lies about; waiting for it to come back");
    const engine::Ref<engine::Object> target(&nearest->object());
    const StepOutcome walked = walkNear(target, kPickUpReach, item);
    // Taken on the way: the item is gone from the world.
    if (!target)
        return StepOutcome::done();
    if (!walked.ok())
        return walked;
    // Manual pick-up (the automatic mode ends when the inventory was found full).
    if (shown("PickupButton/PickUp"))
        return tapNamed("PickupButton/PickUp");
    return StepOutcome::failed(item + " was reached but not taken (is the inventory full?)");
}

StepOutcome Bot::gather(bool rocks) {
    const int hitsNeeded = rocks ? kRockHits : kTreeHits;
    Gatherable* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Gatherable* gatherable : session_.engine().findAllOfType<Gatherable>()) {
        const bool isRock = dynamic_cast<StoneCut*>(gatherable) != nullptr;
        if (isRock != rocks || gatherable->hitcount >= hitsNeeded)
            continue;
        if (const float d = distanceTo(gatherable->object()); d < best) {
            best = d;
            nearest = gatherable;
        }
    }
    const std::string name = rocks ? "a rock" : "a tree";
    if (!nearest)
        return StepOutcome::failed("no " + name.substr(2) + " stands; waiting for one to grow");
    if (StepOutcome outcome = wield(rocks ? "PickAxe" : "Axe"); !outcome.ok())
        return outcome;
    const engine::Ref<Gatherable> target(nearest);
    const engine::Ref<engine::Object> body(&nearest->object());
    if (StepOutcome outcome = walkNear(body, kSwingReach, name); !outcome.ok())
        return outcome;
    int misses = 0;
    while (target && target->hitcount < hitsNeeded && misses <= kMissesAllowed) {
        const std::int32_t before = target->hitcount;
        if (StepOutcome outcome = fire(session_, {}); !outcome.ok())
            return outcome;
        if (target && target->hitcount == before)
            ++misses;
    }
    if (misses > kMissesAllowed)
        return StepOutcome::failed("the swings at " + name + " did not land");
    return StepOutcome::done();
}
