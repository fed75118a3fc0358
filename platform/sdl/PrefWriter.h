#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace platform {

// Makes the settings store durable on a thread of its own, so a save costs the frame only the
// hand-over of the changed values. Saves handed over while a write runs are merged into the next
// one, and each write is one commit of the backend it wraps: a kill leaves the state of some
// save, never a mix. A write that fails keeps its changes for the next one.
class PrefWriter final : public engine::PrefBackend {
public:
    using MakeBackend = std::function<std::unique_ptr<engine::PrefBackend>(engine::Log&)>;

    // The backend is made here, with a log of its own whose lines reach `log` on this thread.
    PrefWriter(const MakeBackend& make, engine::Log& log);
    // Waits for the last write to be durable.
    ~PrefWriter() override;
    PrefWriter(const PrefWriter&) = delete;
    PrefWriter& operator=(const PrefWriter&) = delete;

    std::map<std::string, engine::PrefValue> loadAll() override;
    // Hands the changes over. A write that fails is logged and keeps its changes here, under
    // newer ones, for the next write. False while the last write that ran failed, so the store
    // can tell the player (a save later than the fault itself).
    bool commit(const std::vector<engine::PrefChange>& changes) override;
    engine::SaveFault lastFault() const override;
    // Blocks until everything handed over is durable, retrying a failed write once.
    bool waitDurable() override;

private:
    void run();
    // Passes the backend's log lines on to the game's log; called on the game's thread.
    void relayLog();

    engine::Log& log_;
    // Written to only by the backend; its lines wait in relayed_.
    engine::Log backendLog_;
    std::unique_ptr<engine::PrefBackend> backend_;

    mutable std::mutex mutex_;
    std::condition_variable asked_, attempted_;
    // Changes handed over and not yet durable, the latest value of each key.
    std::map<std::string, std::optional<engine::PrefValue>> waiting_;
    std::vector<engine::LogEntry> relayed_;
    // Hand-overs (and retries) asked for, and the last one a write has been tried for.
    std::uint64_t asks_ = 0;
    std::uint64_t tried_ = 0;
    bool stopping_ = false;
    // Why the last write that ran failed; empty once one succeeds.
    std::optional<engine::SaveFault> lastFault_;
    std::thread thread_;
};

}  // namespace platform
