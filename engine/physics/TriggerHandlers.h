#pragma once

namespace engine {

class Collider;

// Trigger callbacks a component opts into. When a collider starts to overlap a trigger (one of
// the two must move with a rigid body, kinematic or not), each side is told about the other:
// every active, enabled handler on the collider's object and, when it differs, on its body's
// object. Enter comes once per overlap, in the physics step that first finds it; exit when the
// overlap ends. A collider that is disabled or destroyed while inside leaves without an exit.
class TriggerEnterHandler {
public:
    virtual void onTriggerEnter(Collider& other) = 0;

protected:
    ~TriggerEnterHandler() = default;
};

class TriggerExitHandler {
public:
    virtual void onTriggerExit(Collider& other) = 0;

protected:
    ~TriggerExitHandler() = default;
};

}  // namespace engine
