/*
 * Parses the ad settings text into an AdSettings and registers the loader that does so. The text
 * is cut into lines, each line is split into name and value, and the name is looked up in a table
 * of member pointers. Faulty lines are logged and passed over, so one mistake does not cost the
 * other settings.
 */
#include "game/services/ads/AdSettings.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"

namespace {

constexpr const char* kLog = "ADS";

using Field = std::string AdSettings::*;
// A new setting needs a row here and a larger array size; a name without a row is reported as
// unknown.
constexpr std::array<std::pair<std::string_view, Field>, 6> kFields{{
    {"videoNetwork", &AdSettings::videoNetwork},
    {"gameId", &AdSettings::gameId},
    {"secondNetwork", &AdSettings::secondNetwork},
    {"secondNetworkId", &AdSettings::secondNetworkId},
    {"bannerId", &AdSettings::bannerId},
    {"interstitialId", &AdSettings::interstitialId},
}};

std::string_view trimmed(std::string_view text) {
    // The carriage return is included so that files with Windows line ends read the same.
    constexpr std::string_view kSpace = " \t\r";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    // For "  a b " first is 2 and the last match is 4, so 3 characters remain: "a b".
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool hasControlCharacters(std::string_view text) {
    // Where char is signed, bytes of non-ASCII text are negative; without the cast they would
    // count as below 0x20.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

void readLine(std::string_view line, std::size_t number, AdSettings& settings, engine::Log& log) {
    const std::string where =
        "\"" + std::string(AdSettings::kPath) + "\" line " + std::to_string(number) + ": ";
    // The first '=' splits the line, so "gameId = a=b" gives the value "a=b".
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        log.error(kLog, where + "not of the form name = value; skipped");
        return;
    }
    const auto name = trimmed(line.substr(0, equals));
    const auto value = trimmed(line.substr(equals + 1));
    const auto field = std::find_if(kFields.begin(), kFields.end(),
                                    [&](const auto& entry) { return entry.first == name; });
    if (field == kFields.end()) {
        log.error(kLog, where + "unknown setting \"" + std::string(name) + "\"; skipped");
        return;
    }
    if (hasControlCharacters(value)) {
        log.error(kLog, where + "the value has control characters; the default is kept");
        return;
    }
    // An empty value is accepted and replaces the default with an empty string. When a name is
    // repeated, the last accepted line wins.
    settings.*(field->second) = std::string(value);
}

}  // namespace

AdSettings readAdSettings(std::string_view text, engine::Log& log) {
    AdSettings settings;
    std::size_t number = 0;
    while (!text.empty()) {
        // Blank and comment lines are counted too, so logged numbers match the file.
        ++number;
        const auto end = text.find('\n');
        const auto line = trimmed(text.substr(0, end));
        // A last line without a line break is taken whole, and the empty rest ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.front() != '#')
            readLine(line, number, settings, log);
    }
    return settings;
}

void registerAdSettings(engine::Engine& engine) {
    // The loader keeps a reference to the engine, so the engine must outlive it. It returns
    // default settings rather than null when there is no text.
    engine.resources().addData<AdSettings>(std::string(AdSettings::kPath), [&engine] {
        const auto text = engine.resources().loadText(AdSettings::kPath);
        if (!text) {
            engine.log().error(kLog, "no ad settings file; no ad network is used");
            return std::make_shared<AdSettings>();
        }
        return std::make_shared<AdSettings>(readAdSettings(*text, engine.log()));
    });
}
