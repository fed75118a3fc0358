#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// Shows the girl's or the boy's variant of an object by the saved "Gender"; without a known
// gender both stay as the scene has them.
class GenericGirlOrBoy : public engine::Behaviour {
public:
    engine::Ref<engine::Object> Girl, Boy;

protected:
    void onStart() override;
};
