/*
 * Finds or makes the component in the engine's persistent scene that owns the notification
 * service; reading and installing both go through it.
 */
#include "engine/notifications/Notifications.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/notifications/HeadlessNotifications.h"

namespace engine {

Notifications& Notifications::holderOf(Engine& engine) {
    Scene& kept = engine.persistentScene();
    for (std::size_t i = 0; i < kept.rootCount(); ++i) {
        if (auto* holder = kept.root(i)->get<Notifications>(); holder && holder->alive())
            return *holder;
    }
    auto& holder = kept.createObject(kObjectName).add<Notifications>();
    // Set before the holder is returned, as of() dereferences the service without a null check;
    // install() refuses null for the same reason.
    holder.service_ = std::make_unique<HeadlessNotifications>();
    return holder;
}

NotificationService& Notifications::of(Engine& engine) {
    return *holderOf(engine).service_;
}

void Notifications::install(Engine& engine, std::unique_ptr<NotificationService> service) {
    if (!service) {
        engine.log().error("NOTIFY", "no notification service given; the current one stays");
        return;
    }
    // Destroys the previous service, so references obtained earlier from of() must not be used
    // afterwards.
    holderOf(engine).service_ = std::move(service);
}

}  // namespace engine
