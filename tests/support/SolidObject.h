#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"

// An object standing at a world position on a solid capsule 2 high and 0.5 round: something a
// swing or a walk can reach.
inline engine::Object& solidObject(engine::Scene& s, std::string name, std::string tag,
                                   engine::Vec3 at) {
    engine::Object& o = s.createObject(std::move(name));
    o.setTag(std::move(tag));
    o.transform().setLocalPosition(at);
    o.add<engine::CapsuleCollider>().setCenter({0, 1, 0});
    return o;
}
