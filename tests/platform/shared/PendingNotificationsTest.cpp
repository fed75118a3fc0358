#include "platform/shared/PendingNotifications.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using platform::PendingNotifications;
using namespace std::chrono_literals;

// Reminders shown by a recording show function.
class PendingNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tidewild_reminders_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        log_.setEcho(false);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path file() const { return folder_ / PendingNotifications::kPendingFileName; }
    PendingNotifications::Show recorder() {
        return [this](const std::string& title, const std::string& text) {
            shown_.push_back(title + ": " + text);
            return true;
        };
    }
    bool shown(const std::string& text) const {
        return std::any_of(shown_.begin(), shown_.end(),
                           [&](const std::string& s) { return s.find(text) != std::string::npos; });
    }
    static engine::LocalNotification reminder(std::string text, double delaySeconds) {
        engine::LocalNotification n;
        n.title = "Tidewild";
        n.text = std::move(text);
        n.delaySeconds = delaySeconds;
        return n;
    }

    std::filesystem::path folder_;
    std::vector<std::string> shown_;
    engine::Log log_;
};

TEST_F(PendingNotificationsTest, DueRemindersShowOnceAndTheRestWait) {
    PendingNotifications service(file(), recorder(), log_);
    const auto posted = PendingNotifications::Clock::now();
    service.post(reminder("soon", 10));
    service.post(reminder("later", 3600));
    service.deliverDue(posted + 1s);
    EXPECT_FALSE(shown("soon"));
    service.deliverDue(posted + 11s);
    EXPECT_TRUE(shown("Tidewild: soon"));
    EXPECT_FALSE(shown("later"));
    shown_.clear();
    service.deliverDue(posted + 20s);
    EXPECT_FALSE(shown("soon"));
}

// A reminder that fell due while the game was closed shows at the next start; a cancelled one
// never does, and ids go on from the stored ones.
TEST_F(PendingNotificationsTest, PendingRemindersOutliveTheRun) {
    const auto posted = PendingNotifications::Clock::now();
    int kept = 0;
    {
        PendingNotifications first(file(), recorder(), log_);
        kept = first.post(reminder("daily reward", 12 * 3600));
        const int dropped = first.post(reminder("cancelled", 60));
        first.cancel(dropped);
    }
    PendingNotifications next(file(), recorder(), log_);
    next.deliverDue(posted + 13h);
    EXPECT_TRUE(shown("daily reward"));
    EXPECT_FALSE(shown("cancelled"));
    EXPECT_GT(next.post(reminder("another", 1)), kept + 1);
}

// What cannot be read is dropped, entry by entry; a readable entry keeps its id taken.
TEST_F(PendingNotificationsTest, DamagedEntriesAreDropped) {
    std::filesystem::create_directories(folder_);
    const struct {
        const char* stored;
        int nextId;
    } cases[] = {
        {"not json", 1},
        {"[{\"id\":1,\"due\":1}]", 1},
        {"{\"nextId\":3,\"pending\":[{\"id\":\"x\",\"due\":1}, 7]}", 3},
        {"{\"nextId\":\"x\",\"pending\":[{\"id\":4,\"due\":1,\"text\":5}]}", 5},
        // Ids at the top of the range: the one after them would not fit, numbering starts again.
        {"{\"nextId\":2147483647,\"pending\":[{\"id\":2147483647,\"due\":1}]}", 1},
        {"{\"pending\":[{\"id\":2147483646,\"due\":1},{\"id\":1,\"due\":1}]}", 2},
        {"{\"nextId\":1e300,\"pending\":[{\"id\":18446744073709551615,\"due\":1}]}", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        std::ofstream(file(), std::ios::trunc) << c.stored;
        PendingNotifications service(file(), recorder(), log_);
        EXPECT_EQ(service.post(reminder("fresh", 0)), c.nextId);
    }
}

// A file that does not read is moved aside before anything is written over it; the new file is
// written whole, and odd delays give a reminder at once or at the longest delay.
TEST_F(PendingNotificationsTest, AnUnreadableFileIsSetAsideAndTheNewOneWrittenWhole) {
    std::filesystem::create_directories(folder_);
    std::ofstream(file(), std::ios::trunc) << "{\"pending\":[{\"id\":1";
    PendingNotifications service(file(), recorder(), log_);
    for (const double delay : {std::nan(""), -1.0, 1e300, HUGE_VAL})
        service.post(reminder("odd delay", delay));
    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        if (entry.path().filename().string().rfind("reminders.json.damaged-", 0) == 0)
            aside.push_back(entry.path().string());
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream kept(aside[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{\"pending\":[{\"id\":1");
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
    service.deliverDue(PendingNotifications::Clock::now() + 1s);
    EXPECT_EQ(shown_.size(), 2u);
    PendingNotifications next(file(), recorder(), log_);
    next.deliverDue(PendingNotifications::Clock::now() + 24h * 366 * 11);
    EXPECT_EQ(shown_.size(), 4u);
}

// With nothing to show it with, a due reminder is logged and still forgotten.
TEST_F(PendingNotificationsTest, ReminderWithNoServiceIsLogged) {
    PendingNotifications service(file(), {}, log_);
    service.post(reminder("daily reward", 0));
    service.deliverDue(PendingNotifications::Clock::now() + 1s);
    EXPECT_TRUE(log_.contains(engine::LogLevel::Warning, "Tidewild: daily reward"));
    log_.clearRecent();
    service.deliverDue(PendingNotifications::Clock::now() + 2s);
    EXPECT_FALSE(log_.contains(engine::LogLevel::Warning, "daily reward"));
}

}  // namespace
