/*
 * Keeps settings in two maps: values_ answers reads, while pending_ holds the latest change to
 * each key until a commit succeeds. Setters and deletions update both, so a read sees a change
 * before it is saved. The constructor fills values_ from the backend, and save() hands pending_
 * over as one batch. A std::exception from loading or committing is logged, not passed on.
 */
#include "engine/prefs/PrefStore.h"

#include <exception>
#include <string>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view kModule = "PREFS";

// Assigns into an existing entry when there is one, so the per-frame write of a known key
// allocates nothing.
template <typename Map, typename Value>
void assignKey(Map& map, std::string_view key, Value&& value) {
    auto it = map.find(key);
    if (it != map.end()) {
        it->second = std::forward<Value>(value);
    } else {
        map.emplace(std::string(key), std::forward<Value>(value));
    }
}

template <typename T>
const T* findAs(const std::map<std::string, PrefValue, std::less<>>& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

PrefStore::PrefStore(std::unique_ptr<PrefBackend> backend, Log& log)
    : backend_(std::move(backend)), log_(log) {
    if (!backend_) {
        log_.error(kModule, "settings store created without a backend; nothing will be saved");
        return;
    }
    try {
        for (auto& [key, value] : backend_->loadAll())
            values_.emplace(key, std::move(value));
    } catch (const std::exception& e) {
        // A throw part way can leave some keys behind; dropping them makes a failed load start
        // empty.
        values_.clear();
        log_.error(kModule, std::string("loading settings failed: ") + e.what());
    }
    notices_ = backend_->takeNotices();
}

void PrefStore::set(std::string_view key, PrefValue value) {
    // The copy must come first, since the next line moves value away.
    assignKey(pending_, key, std::optional<PrefValue>(value));
    assignKey(values_, key, std::move(value));
}

void PrefStore::setInt(std::string_view key, std::int32_t value) {
    set(key, PrefValue(value));
}

void PrefStore::setFloat(std::string_view key, float value) {
    set(key, PrefValue(value));
}

void PrefStore::setString(std::string_view key, std::string_view value) {
    set(key, PrefValue(std::string(value)));
}

std::int32_t PrefStore::getInt(std::string_view key, std::int32_t fallback) const {
    const auto* value = findAs<std::int32_t>(values_, key);
    return value ? *value : fallback;
}

float PrefStore::getFloat(std::string_view key, float fallback) const {
    const auto* value = findAs<float>(values_, key);
    return value ? *value : fallback;
}

std::string PrefStore::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = findAs<std::string>(values_, key);
    return value ? *value : std::string(fallback);
}

bool PrefStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PrefStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    // values_ is the backend's content plus the pending changes: a key missing from it is
    // either not stored or already pending as a deletion.
    if (it == values_.end())
        return;
    values_.erase(it);
    // The empty optional replaces any unsaved value, so the backend gets just the deletion.
    assignKey(pending_, key, std::optional<PrefValue>());
}

void PrefStore::deleteAll() {
    // Must run before the clear, as values_ supplies the keys. Deletions already pending stay.
    for (const auto& [key, value] : values_)
        assignKey(pending_, key, std::optional<PrefValue>());
    values_.clear();
}

bool PrefStore::save() {
    if (pending_.empty())
        return true;
    if (!backend_) {
        log_.error(kModule, "cannot save settings: the store has no backend");
        return false;
    }
    std::vector<PrefChange> changes;
    changes.reserve(pending_.size());
    // Copied, not moved, so pending_ is intact if the commit fails.
    for (const auto& [key, value] : pending_)
        changes.push_back(PrefChange{key, value});
    bool committed = false;
    try {
        committed = backend_->commit(changes);
    } catch (const std::exception& e) {
        log_.error(kModule, std::string("saving settings failed: ") + e.what());
    }
    // Equal means the state has flipped, so a run of failures gives one notice: the first (false
    // == false) sends Unsaved, a second (false == true) nothing, and the next success (true ==
    // true) SavingAgain. A caught throw leaves committed false and counts as a failure.
    if (committed == savingFails_) {
        savingFails_ = !committed;
        notify({committed ? SaveNotice::Kind::SavingAgain : SaveNotice::Kind::Unsaved,
                {},
                0,
                0,
                committed ? SaveFault::Other : backend_->lastFault()});
    }
    if (!committed) {
        log_.warning(kModule, "settings not saved; " + std::to_string(changes.size()) +
                                  " changes are kept for the next save");
        return false;
    }
    pending_.clear();
    return true;
}

bool PrefStore::saveDurably() {
    // The result can be ignored: the second save() retries what is still pending, or returns true
    // at once.
    save();
    if (!backend_ || !backend_->waitDurable())
        return false;
    // A backend that writes later tells of a failed write at the next hand-over: now that its
    // writes went through, hand over what the store still holds.
    return save() && backend_->waitDurable();
}

}  // namespace engine
