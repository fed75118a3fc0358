#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/notifications/NotificationService.h"

namespace engine {
class Log;
}

namespace platform {

// Local notifications where the system shows nothing by itself later (a desktop, a browser): the
// game keeps what is pending in a file of the data folder and shows each one once it falls due
// while the game runs, or at the next start when it fell due while the game was closed.
class PendingNotifications : public engine::NotificationService {
public:
    using Clock = std::chrono::system_clock;
    // Shows one reminder now; false when there is nothing to show it with (then it is logged).
    using Show = std::function<bool(const std::string& title, const std::string& text)>;

    // Pending reminders from an earlier run are read from the file.
    PendingNotifications(std::filesystem::path pendingFile, Show show, engine::Log& log);

    int post(const engine::LocalNotification& notification) override;
    void cancel(int id) override;
    void cancelAll() override;

    // Shows every reminder due by `now` and forgets it.
    void deliverDue(Clock::time_point now);

    static constexpr const char* kPendingFileName = "reminders.json";

private:
    struct Pending {
        int id;
        std::int64_t dueSeconds;  // since the epoch
        std::string title;
        std::string text;
    };

    void load();
    // Moves an unreadable file aside, so the next store does not write over it.
    void setAside();
    // Written atomically: a crash leaves the old or the new list.
    void store();
    // The next free id.
    int takeId();
    void show(const Pending& reminder);

    std::filesystem::path file_;
    Show show_;
    engine::Log& log_;
    std::vector<Pending> pending_;
    int nextId_ = 1;
};

}  // namespace platform
