/*
 * Moves settings writes off the game's thread. commit() merges changes into waiting_ and raises
 * asks_; run(), on the writer thread, takes the whole map as one batch, writes it with the mutex
 * released and then sets tried_ to the ask it covered. waitDurable() blocks until the two counters
 * meet. The backend is used without the mutex, so loadAll() first waits for the writer to go idle.
 * Lines logged by the backend are parked in relayed_ until a call on the game's thread passes them
 * on.
 */
#include "platform/sdl/PrefWriter.h"

#include <exception>
#include <utility>

namespace platform {

namespace {

constexpr const char* kModule = "PREFS";

}  // namespace

PrefWriter::PrefWriter(const MakeBackend& make, engine::Log& log) : log_(log) {
    // The sink is in place before the backend is made, so lines logged while making it are kept
    // too.
    backendLog_.setSink([this](const engine::LogEntry& entry) {
        const std::lock_guard lock(mutex_);
        relayed_.push_back(entry);
    });
    backend_ = make(backendLog_);
    relayLog();
    // Started last, as run() uses the backend and the counters at once.
    thread_ = std::thread([this] { run(); });
}

PrefWriter::~PrefWriter() {
    waitDurable();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    asked_.notify_one();
    thread_.join();
    relayLog();
}

std::map<std::string, engine::PrefValue> PrefWriter::loadAll() {
    waitDurable();
    // The writer thread is idle until the next hand-over, which only this thread makes.
    auto values = backend_ ? backend_->loadAll() : std::map<std::string, engine::PrefValue>{};
    if (backend_) {
        // What loading found for the player goes out through this backend.
        for (engine::SaveNotice& found : backend_->takeNotices())
            notice(std::move(found));
    }
    relayLog();
    return values;
}

bool PrefWriter::commit(const std::vector<engine::PrefChange>& changes) {
    bool lastWritten = true;
    {
        const std::lock_guard lock(mutex_);
        for (const engine::PrefChange& change : changes)
            waiting_[change.key] = change.value;
        ++asks_;
        lastWritten = !lastFault_;
    }
    asked_.notify_one();
    relayLog();
    return lastWritten;
}

engine::SaveFault PrefWriter::lastFault() const {
    const std::lock_guard lock(mutex_);
    return lastFault_.value_or(engine::SaveFault::Other);
}

bool PrefWriter::waitDurable() {
    bool durable = false;
    {
        std::unique_lock lock(mutex_);
        // Changes left over with no ask open mean the last write failed, so one more ask is raised
        // for them.
        if (!waiting_.empty() && tried_ == asks_) {
            ++asks_;
            asked_.notify_one();
        }
        attempted_.wait(lock, [this] { return tried_ == asks_; });
        durable = waiting_.empty();
    }
    relayLog();
    return durable;
}

void PrefWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // An open ask wins over stopping_: the thread ends only once tried_ has caught up.
        asked_.wait(lock, [this] { return stopping_ || tried_ != asks_; });
        if (tried_ == asks_)
            return;
        // With asks_ at 3 and tried_ at 1, this one batch covers asks 2 and 3. A commit during the
        // write makes asks_ 4, and the loop goes round again.
        const std::uint64_t upTo = asks_;
        auto batch = std::exchange(waiting_, {});
        lock.unlock();
        std::vector<engine::PrefChange> changes;
        changes.reserve(batch.size());
        // Copied rather than moved, since a failed write puts the batch back into waiting_.
        for (const auto& [key, value] : batch)
            changes.push_back(engine::PrefChange{key, value});
        bool ok = false;
        try {
            ok = changes.empty() || (backend_ && backend_->commit(changes));
        } catch (const std::exception& e) {
            backendLog_.error(kModule, std::string("writing settings failed: ") + e.what());
        }
        const std::optional<engine::SaveFault> fault =
            ok ? std::nullopt
               : std::optional(backend_ ? backend_->lastFault() : engine::SaveFault::Other);
        lock.lock();
        lastFault_ = fault;
        if (!ok) {
            // Values handed over during the write are newer than the failed ones.
            for (auto& [key, value] : batch)
                waiting_.try_emplace(key, std::move(value));
        }
        // Set under the same lock as lastFault_ and waiting_, so a woken waiter sees the outcome
        // of this write.
        tried_ = upTo;
        attempted_.notify_all();
    }
}

void PrefWriter::relayLog() {
    std::vector<engine::LogEntry> lines;
    {
        const std::lock_guard lock(mutex_);
        lines.swap(relayed_);
    }
    for (const engine::LogEntry& line : lines)
        log_.write(line.level, line.module, line.message);
}

}  // namespace platform
