#include "platform/shared/PendingNotifications.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace platform {

namespace {

// A text field of a stored reminder; anything but a string reads as empty.
std::string textField(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::int64_t epochSeconds(PendingNotifications::Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

}  // namespace

PendingNotifications::PendingNotifications(std::filesystem::path pendingFile, Show show,
                                           engine::Log& log)
    : file_(std::move(pendingFile)), show_(std::move(show)), log_(log) {
    load();
}

int PendingNotifications::post(const engine::LocalNotification& notification) {
    const auto delay =
        static_cast<std::int64_t>(std::ceil(std::max(notification.delaySeconds, 0.0)));
    const int id = nextId_++;
    pending_.push_back(
        {id, epochSeconds(Clock::now()) + delay, notification.title, notification.text});
    store();
    return id;
}

void PendingNotifications::cancel(int id) {
    if (std::erase_if(pending_, [id](const Pending& p) { return p.id == id; }) > 0)
        store();
}

void PendingNotifications::cancelAll() {
    if (pending_.empty())
        return;
    pending_.clear();
    store();
}

void PendingNotifications::deliverDue(Clock::time_point now) {
    const std::int64_t nowSeconds = epochSeconds(now);
    const auto due = [nowSeconds](const Pending& p) { return p.dueSeconds <= nowSeconds; };
    if (std::none_of(pending_.begin(), pending_.end(), due))
        return;
    for (const Pending& p : pending_) {
        if (due(p))
            show(p);
    }
    std::erase_if(pending_, due);
    store();
}

void PendingNotifications::show(const Pending& reminder) {
    if (show_ && show_(reminder.title, reminder.text))
        return;
    log_.warning("NOTIFY", "no notification service to show the reminder \"" + reminder.title +
                               ": " + reminder.text + "\"");
}

void PendingNotifications::load() {
    std::ifstream in(file_);
    if (!in)
        return;
    const auto json = nlohmann::json::parse(in, nullptr, false);
    const auto pending = json.is_object() ? json.find("pending") : json.end();
    if (!json.is_object() || pending == json.end() || !pending->is_array()) {
        log_.warning("NOTIFY", "pending reminders in " + file_.string() + " unreadable; dropped");
        return;
    }
    if (const auto next = json.find("nextId"); next != json.end() && next->is_number_integer())
        nextId_ = std::max(nextId_, next->get<int>());
    for (const auto& entry : *pending) {
        if (!entry.is_object() || !entry.value("id", nlohmann::json()).is_number_integer() ||
            !entry.value("due", nlohmann::json()).is_number_integer())
            continue;
        Pending p{entry["id"].get<int>(), entry["due"].get<std::int64_t>(),
                  textField(entry, "title"), textField(entry, "text")};
        nextId_ = std::max(nextId_, p.id + 1);
        pending_.push_back(std::move(p));
    }
}

void PendingNotifications::store() {
    nlohmann::json pending = nlohmann::json::array();
    for (const Pending& p : pending_)
        pending.push_back(
            {{"id", p.id}, {"due", p.dueSeconds}, {"title", p.title}, {"text", p.text}});
    // The next id is kept too, so an id is never given twice, across runs as well.
    const nlohmann::json json = {{"nextId", nextId_}, {"pending", pending}};
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::trunc);
    out << json.dump();
    if (!out)
        log_.error("NOTIFY", "cannot keep pending reminders in " + file_.string());
}

}  // namespace platform
