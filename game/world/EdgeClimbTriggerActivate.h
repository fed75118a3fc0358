#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TriggerHandlers.h"

// Arms another trigger: anything entering this object's trigger enables `triggerToActivate`
// (disabled at rest), for good.
class EdgeClimbTriggerActivate : public engine::Behaviour, public engine::TriggerEnterHandler {
public:
    engine::Ref<engine::BoxCollider> triggerToActivate;

    void onTriggerEnter(engine::Collider& other) override;
};
