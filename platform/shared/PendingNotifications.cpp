/*
 * Holds reminders in memory and mirrors changes to a JSON file. The constructor loads the file;
 * post(), cancel() and cancelAll() change the list, and store() then rewrites the whole file.
 * Nothing here runs on a timer: a reminder appears only when the owner calls deliverDue(), which
 * shows the due ones, drops them and stores the rest. Due times are whole seconds since the epoch
 * on the system clock, so they keep their meaning across runs.
 */
#include "platform/shared/PendingNotifications.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/DurableFile.h"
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

// The longest delay a reminder may have (ten years); longer, endless or not-a-number delays are
// held to it, so the conversion to whole seconds is always defined.
constexpr double kMostDelaySeconds = 10.0 * 366 * 24 * 3600;

// Ids are 1 to the largest int less one, so the id after any stored one still fits.
constexpr std::int64_t kLastId = std::numeric_limits<int>::max() - 1;

// A stored whole number within [low, high], or nothing.
std::optional<std::int64_t> wholeField(const nlohmann::json& entry, const char* key,
                                       std::int64_t low, std::int64_t high) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_number_integer())
        return std::nullopt;
    // Compared as unsigned first, since reading a larger number as signed could wrap:
    // 18446744073709551615 would become -1, which the full range used for "due" would accept.
    if (found->is_number_unsigned() &&
        found->get<std::uint64_t>() > static_cast<std::uint64_t>(high))
        return std::nullopt;
    const auto value = found->get<std::int64_t>();
    return value >= low && value <= high ? std::optional<std::int64_t>(value) : std::nullopt;
}

}  // namespace

PendingNotifications::PendingNotifications(std::filesystem::path pendingFile, Show show,
                                           engine::Log& log)
    : file_(std::move(pendingFile)), show_(std::move(show)), log_(log) {
    load();
}

int PendingNotifications::post(const engine::LocalNotification& notification) {
    // std::clamp() needs values that can be ordered, and casting NaN to an integer is undefined,
    // so NaN becomes 0. A delay of 2.3 becomes 3 seconds, a negative one 0 and infinity 316224000.
    const double seconds = std::isnan(notification.delaySeconds) ? 0.0 : notification.delaySeconds;
    const auto delay =
        static_cast<std::int64_t>(std::ceil(std::clamp(seconds, 0.0, kMostDelaySeconds)));
    const int id = takeId();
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
    // With nothing due the file is left alone, so frequent calls cost no writes.
    if (std::none_of(pending_.begin(), pending_.end(), due))
        return;
    // Shown before they are dropped and stored: a crash in between shows a reminder again at the
    // next start rather than losing it. One that show() can only log is dropped too. The callback
    // must not post or cancel, since that would change pending_ during this loop.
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

int PendingNotifications::takeId() {
    // After the last id, numbering starts again at 1, past the ids still pending.
    const auto taken = [this](int id) {
        return std::any_of(pending_.begin(), pending_.end(),
                           [id](const Pending& p) { return p.id == id; });
    };
    // With 1 and 2 pending and nextId_ past kLastId, this steps to 1, 2 and then 3, returns 3 and
    // leaves 4. The final increment may reach kLastId + 1, which still fits an int.
    while (nextId_ < 1 || nextId_ > kLastId || taken(nextId_))
        nextId_ = nextId_ < 1 || nextId_ > kLastId ? 1 : nextId_ + 1;
    return nextId_++;
}

void PendingNotifications::load() {
    std::ifstream in(file_, std::ios::binary);
    if (!in)
        return;
    std::ostringstream text;
    text << in.rdbuf();
    // The false argument turns off exceptions: broken text yields a discarded value, which is no
    // object and so leads to setAside().
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    const auto pending = json.is_object() ? json.find("pending") : json.end();
    if (!json.is_object() || pending == json.end() || !pending->is_array()) {
        setAside();
        return;
    }
    // nextId_ ends above every loaded id and not below the stored number: with "nextId" 7 and a
    // pending id 9 it becomes 10. A missing or bad "nextId" is ignored.
    if (const auto next = wholeField(json, "nextId", 1, kLastId))
        nextId_ = std::max(nextId_, static_cast<int>(*next));
    for (const auto& entry : *pending) {
        const auto id = entry.is_object() ? wholeField(entry, "id", 1, kLastId) : std::nullopt;
        const auto due = entry.is_object()
                             ? wholeField(entry, "due", std::numeric_limits<std::int64_t>::min(),
                                          std::numeric_limits<std::int64_t>::max())
                             : std::nullopt;
        // A bad entry is skipped alone; the other reminders still load.
        if (!id || !due)
            continue;
        Pending p{static_cast<int>(*id), *due, textField(entry, "title"), textField(entry, "text")};
        nextId_ = std::max(nextId_, p.id + 1);
        pending_.push_back(std::move(p));
    }
}

void PendingNotifications::setAside() {
    std::filesystem::path aside = file_;
    aside += ".damaged-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        log_.warning("NOTIFY", "pending reminders in " + file_.string() +
                                   " unreadable and not moved aside (" + ec.message() +
                                   "); dropped");
        return;
    }
    engine::syncFolderOf(file_);
    log_.warning("NOTIFY", "pending reminders in " + file_.string() + " unreadable; moved to " +
                               aside.string());
}

void PendingNotifications::store() {
    nlohmann::json pending = nlohmann::json::array();
    for (const Pending& p : pending_)
        pending.push_back(
            {{"id", p.id}, {"due", p.dueSeconds}, {"title", p.title}, {"text", p.text}});
    // The next id is kept too, so an id is never given twice, across runs as well.
    const nlohmann::json json = {{"nextId", nextId_}, {"pending", pending}};
    // The replace handler writes U+FFFD for bytes that are not UTF-8, where the default would
    // throw. After a failed write pending_ keeps the list, and the next store() writes it whole.
    std::string error;
    if (!engine::writeFileDurably(
            file_, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), error))
        log_.error("NOTIFY", "cannot keep pending reminders: " + error);
}

}  // namespace platform
