#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// Brings the island's resources and animals back. Each spot remembers the object it made; a fixed
// time after that object is gone (felled, broken, taken or killed and removed) a new one is made
// under the same parent. The wait runs in game time, so it stands still while play is frozen.
class Respawner : public engine::Behaviour {
public:
    // Makes the spot's object under `parent` and returns it.
    using Spawn = std::function<engine::Object&(engine::Object& parent)>;

    // Watches `current`, which `spawn` made under its parent; it comes back `seconds` after it is
    // gone. An object without a parent cannot be watched (logged).
    void watch(engine::Object& current, double seconds, Spawn spawn);
    std::size_t spotCount() const { return spots_.size(); }

protected:
    void onFrame() override;

private:
    struct Spot {
        engine::Ref<engine::Object> parent, current;
        double seconds = 0;
        Spawn spawn;
        // Game time at which the object comes back; negative while it is there.
        double dueAt = -1;
    };
    std::vector<Spot> spots_;
};
