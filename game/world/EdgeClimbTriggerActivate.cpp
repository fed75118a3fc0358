/*
 * Switches a second trigger on at the first entry; an unset reference is ignored.
 */
#include "game/world/EdgeClimbTriggerActivate.h"

void EdgeClimbTriggerActivate::onTriggerEnter(engine::Collider&) {
    if (engine::BoxCollider* trigger = triggerToActivate.get())
        trigger->setEnabled(true);
}
