/*
 * Checks web addresses before handing them to the platform's opener, and picks the default data
 * folder from the environment. Without an opener, an accepted address is only remembered and
 * logged.
 */
#include "engine/core/AppServices.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

bool AppServices::isOpenableAddress(std::string_view address) {
    const bool http = address.starts_with("http://") || address.starts_with("https://");
    if (!http)
        return false;
    // Control characters and spaces never belong in an address handed to another program.
    for (char c : address) {
        // Where char is signed, bytes above 0x7f are negative and would count as control
        // characters without the cast.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f)
            return false;
    }
    const auto hostStart = address.find("//") + 2;
    return hostStart < address.size() && address[hostStart] != '/';
}

bool AppServices::openAddress(std::string_view address) {
    if (!isOpenableAddress(address)) {
        log_.error("APP", "refused to open \"" + std::string(address) + "\": only http and https");
        return false;
    }
    // Stored before the opener runs, so it is kept even when the opener returns false.
    lastOpened_ = std::string(address);
    if (!opener_) {
        log_.debug("APP", "open address " + lastOpened_);
        return true;
    }
    return opener_(lastOpened_);
}

std::filesystem::path AppServices::defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "tidewild";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "tidewild";
    }
    return std::filesystem::current_path() / "tidewild-data";
}

}  // namespace engine
