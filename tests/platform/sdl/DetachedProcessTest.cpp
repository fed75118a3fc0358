#include "platform/sdl/DetachedProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

std::string readWhenThere(const std::filesystem::path& file) {
    // The program runs on its own; give it a moment to write.
    for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An address reaches the program as one argument, with nothing in it run or expanded.
TEST(DetachedProcess, ArgumentsArriveAsTheyAre) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("tidewild_detached_" + std::to_string(::getpid()));
    std::filesystem::remove(file);
    const std::string address = "https://example.org/?a=1&b=$(touch x);`id` 'q' \"w\"";
    ASSERT_TRUE(platform::startDetached(
        {"sh", "-c", "printf '%s' \"$1\" > \"$2\"", "sh", address, file.string()}));
    EXPECT_EQ(readWhenThere(file), address);
    std::filesystem::remove(file);
}

TEST(DetachedProcess, MissingProgramIsReported) {
    EXPECT_FALSE(platform::startDetached({"tidewild-no-such-program"}));
    EXPECT_FALSE(platform::startDetached({}));
    EXPECT_FALSE(platform::programOnPath("tidewild-no-such-program"));
    EXPECT_TRUE(platform::programOnPath("sh"));
}

}  // namespace
