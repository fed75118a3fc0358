#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string module;
    std::string message;
};

// The game's log. Every line carries the module that wrote it ("PREFS", "SCENE", ...). The most
// recent lines are kept in memory so tests can read what was reported.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    void debug(std::string_view module, std::string_view message);
    void warning(std::string_view module, std::string_view message);
    void error(std::string_view module, std::string_view message);
    void write(LogLevel level, std::string_view module, std::string_view message);

    // Replaces the default sink, which prints warnings and errors to standard error.
    void setSink(Sink sink) { sink_ = std::move(sink); }
    void setEcho(bool echo) { echo_ = echo; }

    const std::deque<LogEntry>& recent() const { return recent_; }
    // True when a kept line of at least this level contains the text.
    bool contains(LogLevel atLeast, std::string_view text) const;
    void clearRecent() { recent_.clear(); }

private:
    static constexpr std::size_t kKeptLines = 2000;
    std::deque<LogEntry> recent_;
    Sink sink_;
    bool echo_ = true;
};

const char* logLevelName(LogLevel level);

}  // namespace engine
