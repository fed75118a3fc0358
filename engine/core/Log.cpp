/*
 * Passes each message to one output and then keeps it in a bounded queue. The three level methods
 * all go through write(), and contains() searches what the queue still holds.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only when a value outside the enumerators was cast to LogLevel.
    return "?";
}

void Log::debug(std::string_view module, std::string_view message) {
    write(LogLevel::Debug, module, message);
}

void Log::warning(std::string_view module, std::string_view message) {
    write(LogLevel::Warning, module, message);
}

void Log::error(std::string_view module, std::string_view message) {
    write(LogLevel::Error, module, message);
}

void Log::write(LogLevel level, std::string_view module, std::string_view message) {
    LogEntry entry{level, std::string(module), std::string(message)};
    // A sink receives every level, debug included, whatever echo_ says; echo_ governs only the
    // standard error output.
    if (sink_) {
        sink_(entry);
    } else if (echo_ && level != LogLevel::Debug) {
        std::fprintf(stderr, "%s: [%s] %s\n", entry.module.c_str(), logLevelName(level),
                     entry.message.c_str());
    }
    recent_.push_back(std::move(entry));
    // With 2000 lines kept, the 2001st pushes out the oldest.
    if (recent_.size() > kKeptLines)
        recent_.pop_front();
}

bool Log::contains(LogLevel atLeast, std::string_view text) const {
    for (const auto& entry : recent_) {
        // The comparison relies on the enumerators being declared in rising severity. Only the
        // message is searched, not the module, and case matters.
        if (entry.level >= atLeast && entry.message.find(text) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace engine
