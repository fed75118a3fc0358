#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/MissionTable.h"
#include "game/core/SavedKeys.h"

class Inventory;

// What trees, coconut trees and rocks share: the hit count, the player's main inventory, the
// gathering notices ("WoodCut", one child per resource) and the steps their hits are made of. The
// hit rules themselves are each kind's own (TreeCut, CoconutCut, StoneCut).
class Gatherable : public engine::Behaviour {
public:
    // Hits received so far; not saved, so every object is whole after a reload.
    std::int32_t hitcount = 0;
    engine::Ref<Inventory> _inventory;
    engine::Ref<engine::Object> _player;
    // The gathering notices: child 0 wood, child 1 stone, child 2 coconut.
    engine::Ref<engine::Object> Temp;

    // One hit with the right tool; the hit routing calls it.
    virtual void increaseCounter() = 0;

    // The game time of the last strike that counted, for the shake and chips the world draws;
    // the hit routing notes it. Below 0 before the first.
    double struckAt() const { return struckAt_; }
    void noteStruck();

protected:
    // Notices of "WoodCut", by child index.
    static constexpr std::size_t kWoodNotice = 0;
    static constexpr std::size_t kStoneNotice = 1;
    static constexpr std::size_t kCoconutNotice = 2;

    // Installs the hit routing for the run (every gatherable does; once is enough).
    void onCreate() override;
    // Finds the player, its main inventory and the notices.
    void onStart() override;

    // Adds to the main inventory by the producers' add sequence; a full inventory shows its
    // notice and the units are lost.
    void addResource(std::int32_t itemID, std::int32_t amount);
    void setNotice(std::size_t notice, bool shown);
    // A tool use: the counter goes up and is stored, the gauge drops a fifth.
    void wearTool(std::int32_t& useCounter, const saved_keys::IntKey& countKey,
                  engine::Image* gauge);
    // Hands the object to physics (a convex collider, a dynamic body), pushed by `impulseZ` along
    // z (no push for 0), and removes it 6 s later.
    void fall(float impulseZ);
    void removeAfter(double seconds);
    // Completes the current mission when its goal is of `kind` and `tally` is exactly its count.
    void checkGoal(GoalKind kind, std::int32_t tally);

private:
    double struckAt_ = -1;
};
