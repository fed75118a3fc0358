// The pending reminders live in a file of the data folder that anything may have written over:
// reading it must never crash or overflow, and a reminder posted after it must be stored.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "platform/shared/PendingNotifications.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto folder = std::filesystem::temp_directory_path() /
                               ("tidewild-fuzz-reminders-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / platform::PendingNotifications::kPendingFileName;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Log log;
    log.setEcho(false);
    platform::PendingNotifications reminders(file, {}, log);
    engine::LocalNotification reminder;
    reminder.delaySeconds = 60;
    if (reminders.post(reminder) < 1)
        std::abort();
    return 0;
}
