/*
 * Checks that posted reminders are logged once when due, survive in a file between services, and
 * cope with damaged stored text. The fixture points PATH at its own folder, so no notify-send is
 * found there and a shown reminder leaves a warning that shown() looks for. Tests hand deliverDue
 * a time of their choosing, so hours pass without waiting.
 */
#include "platform/sdl/DesktopNotifications.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace {

using platform::DesktopNotifications;
using namespace std::chrono_literals;

// Reminders on a machine without notify-send: each one shown is a logged warning.
class DesktopNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tidewild_reminders_" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left, so each test starts with
        // no stored reminders.
        std::filesystem::remove_all(folder_);
        savedPath_ = std::getenv("PATH");
        // The environment belongs to the whole process, so TearDown has to put the old PATH back
        // for later tests.
        setenv("PATH", folder_.c_str(), 1);
        log_.setEcho(false);
    }
    void TearDown() override {
        setenv("PATH", savedPath_.c_str(), 1);
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path file() const { return folder_ / DesktopNotifications::kPendingFileName; }
    bool shown(const std::string& text) const {
        return log_.contains(engine::LogLevel::Warning, text);
    }
    static engine::LocalNotification reminder(std::string text, double delaySeconds) {
        engine::LocalNotification n;
        n.title = "Tidewild";
        n.text = std::move(text);
        n.delaySeconds = delaySeconds;
        return n;
    }

    std::filesystem::path folder_;
    std::string savedPath_;
    engine::Log log_;
};

TEST_F(DesktopNotificationsTest, DueRemindersShowOnceAndTheRestWait) {
    DesktopNotifications service(file(), log_);
    // Taken before the posts, so the ten-second reminder is not yet due at posted + 1s, and posted
    // + 11s leaves a second of slack for the posts themselves.
    const auto posted = DesktopNotifications::Clock::now();
    service.post(reminder("soon", 10));
    service.post(reminder("later", 3600));
    service.deliverDue(posted + 1s);
    EXPECT_FALSE(shown("soon"));
    service.deliverDue(posted + 11s);
    EXPECT_TRUE(shown("Tidewild: soon"));
    EXPECT_FALSE(shown("later"));
    // Without this the first warning would still be in the log and the check below could not tell
    // a repeat from it.
    log_.clearRecent();
    service.deliverDue(posted + 20s);
    EXPECT_FALSE(shown("soon"));
}

// A reminder that fell due while the game was closed shows at the next start; a cancelled one
// never does, and ids go on from the stored ones.
TEST_F(DesktopNotificationsTest, PendingRemindersOutliveTheRun) {
    const auto posted = DesktopNotifications::Clock::now();
    int kept = 0;
    {
        DesktopNotifications first(file(), log_);
        kept = first.post(reminder("daily reward", 12 * 3600));
        const int dropped = first.post(reminder("cancelled", 60));
        first.cancel(dropped);
    }
    // The first service is gone by now, so this one knows only what the file holds.
    DesktopNotifications next(file(), log_);
    next.deliverDue(posted + 13h);
    EXPECT_TRUE(shown("daily reward"));
    EXPECT_FALSE(shown("cancelled"));
    // The cancelled reminder took the id after kept, and even that one must not be given out
    // again.
    EXPECT_GT(next.post(reminder("another", 1)), kept + 1);
}

// What cannot be read is dropped, entry by entry; a readable entry keeps its id taken.
TEST_F(DesktopNotificationsTest, DamagedEntriesAreDropped) {
    // SetUp only removes the folder, and an ofstream does not create missing directories.
    std::filesystem::create_directories(folder_);
    // In the last case the stored nextId is unreadable, but the entry's id 4 is not, so the next
    // id is 5.
    const struct {
        const char* stored;
        int nextId;
    } cases[] = {
        {"not json", 1},
        {"[{\"id\":1,\"due\":1}]", 1},
        {"{\"nextId\":3,\"pending\":[{\"id\":\"x\",\"due\":1}, 7]}", 3},
        {"{\"nextId\":\"x\",\"pending\":[{\"id\":4,\"due\":1,\"text\":5}]}", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the service opens it.
        std::ofstream(file(), std::ios::trunc) << c.stored;
        DesktopNotifications service(file(), log_);
        EXPECT_EQ(service.post(reminder("fresh", 0)), c.nextId);
    }
}

}  // namespace
