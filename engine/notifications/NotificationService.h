#pragma once

#include <string>

namespace engine {

// A straight RGBA colour, each channel 0..1.
struct NotificationColor {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(NotificationColor, NotificationColor) = default;
};

// A notification the device shows after a delay, whether or not the game is still running.
struct LocalNotification {
    std::string title;
    std::string text;
    // Names of icons bundled with the application; empty for the platform's default.
    std::string smallIcon;
    std::string largeIcon;
    // Tints the small icon.
    NotificationColor color;
    // Real seconds from posting; negative delays count as 0.
    double delaySeconds = 0;
};

// The device's local notifications. Each platform delivers them its own way; headless runs
// record them. Ids come from the service, from 1 up.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    // Schedules a notification and returns its id, or 0 when the device refused it.
    virtual int post(const LocalNotification& notification) = 0;
    // Unknown or already shown ids are ignored.
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
};

}  // namespace engine
