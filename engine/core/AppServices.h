#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/LocalClock.h"

namespace engine {

class Log;

// What the game asks of the device: quitting, opening a web address, network reachability,
// quality level, frame rate, screen sleep and the persistent data folder. The platform plugs in
// how each is done; headless runs keep the requests.
class AppServices {
public:
    explicit AppServices(Log& log) : log_(log) {}

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Only http and https addresses are opened, and never through a shell; anything else is
    // refused and logged. Returns whether the address was handed on.
    bool openAddress(std::string_view address);
    static bool isOpenableAddress(std::string_view address);
    void setAddressOpener(std::function<bool(const std::string&)> opener) {
        opener_ = std::move(opener);
    }
    const std::string& lastOpenedAddress() const { return lastOpened_; }

    // Reported by the platform; a setting (TIDEWILD_NETWORK=online|offline) can override it.
    bool networkReachable() const { return networkOverride_.value_or(networkReported_); }
    void reportNetwork(bool reachable) { networkReported_ = reachable; }
    void overrideNetwork(std::optional<bool> reachable) { networkOverride_ = reachable; }

    int qualityLevel() const { return qualityLevel_; }
    void setQualityLevel(int level) { qualityLevel_ = level; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int rate) { targetFrameRate_ = rate; }
    bool screenMaySleep() const { return screenMaySleep_; }
    void setScreenMaySleep(bool maySleep) { screenMaySleep_ = maySleep; }

    LocalClock& clock() { return clock_; }

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    void setDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
    // --data DIR when given, else $XDG_DATA_HOME/tidewild, else ~/.local/share/tidewild.
    static std::filesystem::path defaultDataFolder();

private:
    Log& log_;
    bool quitRequested_ = false;
    std::function<bool(const std::string&)> opener_;
    std::string lastOpened_;
    bool networkReported_ = false;
    std::optional<bool> networkOverride_;
    int qualityLevel_ = 0;
    int targetFrameRate_ = 60;
    bool screenMaySleep_ = true;
    std::filesystem::path dataFolder_;
    LocalClock clock_;
};

}  // namespace engine
