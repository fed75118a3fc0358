#include "platform/web/BrowserServices.h"

#include <emscripten.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/notifications/Notifications.h"
#include "platform/shared/PendingNotifications.h"

namespace {

// JavaScript, kept as written.
// clang-format off
EM_JS(int, browser_open_address, (const char* address), {
    try {
        window.open(UTF8ToString(address), "_blank", "noopener");
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, browser_notify, (const char* title, const char* text), {
    if (!("Notification" in window) || Notification.permission !== "granted")
        return 0;
    try {
        new Notification(UTF8ToString(title), {body : UTF8ToString(text)});
        return 1;
    } catch (e) {
        return 0;
    }
});

// Browsers show the permission question only from a player's gesture: it is asked at the next one.
EM_JS(void, browser_want_to_notify, (), { Module.tidewildAskToNotify = true; });

EM_JS(void, browser_ask_to_notify, (), {
    if (!Module.tidewildAskToNotify)
        return;
    Module.tidewildAskToNotify = false;
    if ("Notification" in window && Notification.permission === "default")
        Notification.requestPermission().catch(function(){});
});

EM_JS(int, browser_online, (), { return navigator.onLine ? 1 : 0; });
// clang-format on

// Reminders the browser shows; the permission is asked for once the game has one to show, at the
// player's next touch, click or key.
class BrowserNotifications : public platform::PendingNotifications {
public:
    using PendingNotifications::PendingNotifications;

    int post(const engine::LocalNotification& notification) override {
        browser_want_to_notify();
        return PendingNotifications::post(notification);
    }
};

}  // namespace

namespace platform {

void installBrowserServices(engine::Engine& engine) {
    engine::Log& log = engine.log();
    engine.app().setAddressOpener([&log](const std::string& address) {
        if (browser_open_address(address.c_str()))
            return true;
        log.error("PLATFORM", "the browser did not open \"" + address + "\"");
        return false;
    });
    engine::Notifications::install(
        engine, std::make_unique<BrowserNotifications>(
                    engine.app().dataFolder() / PendingNotifications::kPendingFileName,
                    [](const std::string& title, const std::string& text) {
                        return browser_notify(title.c_str(), text.c_str()) != 0;
                    },
                    log));
}

void askToNotifyOnGesture() {
    browser_ask_to_notify();
}

bool browserOnline() {
    return browser_online() != 0;
}

void deliverDueReminders(engine::Engine& engine) {
    if (auto* pending = dynamic_cast<PendingNotifications*>(&engine::Notifications::of(engine)))
        pending->deliverDue(PendingNotifications::Clock::now());
}

}  // namespace platform
