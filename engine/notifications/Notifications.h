#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/notifications/NotificationService.h"

namespace engine {

class Engine;

// Holds the notification service of one engine, on an object among those kept across scenes.
// Until a platform installs its own, requests are recorded as headless runs keep them.
class Notifications : public Component {
public:
    static constexpr const char* kObjectName = "Notifications";

    // The engine's service, made headless on first use.
    static NotificationService& of(Engine& engine);
    // The platform's service replaces whatever was there; null is refused.
    static void install(Engine& engine, std::unique_ptr<NotificationService> service);

private:
    static Notifications& holderOf(Engine& engine);

    std::unique_ptr<NotificationService> service_;
};

}  // namespace engine
