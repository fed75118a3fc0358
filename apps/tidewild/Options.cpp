/*
 * Turns the command line into an Options value, or into an error message and no value. The
 * environment is read first and the arguments then go left to right, so a later setting replaces
 * an earlier one of the same field. The small parsers report bad text by returning false or
 * nothing, and the loop stops at the first such failure, so a caller gets a complete result or
 * none.
 */
#include "apps/tidewild/Options.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "runner/HeadlessRun.h"

namespace {

// True only when the whole text is a number that fits the type. from_chars stops at the first
// character it cannot use, so "12x" reads as 12 and is refused because ptr falls short of end; out
// may then already be changed. Empty text fails through ec.
template <class Number>
bool parseNumber(const std::string& text, Number& out) {
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// YYYY-MM-DDTHH:MM:SS, a real calendar day and time of day.
std::optional<engine::LocalDateTime> parseMoment(const std::string& text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // The sign check is needed because from_chars accepts a minus: "-5" fills a two-character
    // field and would otherwise pass as a month or an hour.
    const auto field = [&](std::size_t at, std::size_t length, int& out) {
        return parseNumber(text.substr(at, length), out) && out >= 0;
    };
    engine::LocalDateTime moment;
    if (!field(0, 4, moment.year) || !field(5, 2, moment.month) || !field(8, 2, moment.day) ||
        !field(11, 2, moment.hour) || !field(14, 2, moment.minute) || !field(17, 2, moment.second))
        return std::nullopt;
    // ok() knows month lengths and leap years, so 2024-02-29 passes and 2023-02-29 does not. The
    // casts keep their values, since field() has let no negative number through.
    const std::chrono::year_month_day day{std::chrono::year{moment.year},
                                          std::chrono::month{static_cast<unsigned>(moment.month)},
                                          std::chrono::day{static_cast<unsigned>(moment.day)}};
    if (!day.ok() || moment.hour > 23 || moment.minute > 59 || moment.second > 59)
        return std::nullopt;
    return moment;
}

std::optional<bool> parseNetwork(std::string_view word) {
    if (word == "online")
        return true;
    if (word == "offline")
        return false;
    return std::nullopt;
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    // A variable set to an empty string counts as unset. A bad word fails here even when --network
    // follows on the command line.
    if (const char* network = std::getenv("TIDEWILD_NETWORK"); network && *network) {
        options.network = parseNetwork(network);
        // In the finished options no value means no override, so an unknown word must stop the
        // parsing and not pass for one.
        if (!options.network) {
            error = "TIDEWILD_NETWORK takes online or offline";
            return std::nullopt;
        }
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option that needs a value but comes last matches no branch below and ends in the
        // final else. The next argument is taken as the value whatever it looks like, dashes
        // included.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--data" && hasValue) {
            options.dataFolder = args[++i];
        } else if (arg == "--script" && hasValue) {
            options.script = args[++i];
        } else if (arg == "--export" && hasValue) {
            options.exportFile = args[++i];
        } else if (arg == "--import" && hasValue) {
            options.importFile = args[++i];
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = args[++i];
        } else if ((arg == "--screen" || arg == "--size") && hasValue) {
            // --size WxH, kept from before screens had a pixel ratio, is --screen WxH.
            const auto screen = engine::parseScreenShape(args[++i]);
            // arg still names the option after ++i, while args[i] is now its value. A ratio
            // belongs to --screen alone, so --size 800x600@2 is refused.
            if (!screen || (arg == "--size" && args[i].find('@') != std::string::npos)) {
                error = arg + " takes WIDTHxHEIGHT (each 1 to 8192)" +
                        (arg == "--screen" ? " with an optional @RATIO (0.5 to 8)" : "");
                return std::nullopt;
            }
            options.screen = *screen;
        } else if (arg == "--dump-prefs") {
            options.dumpPrefs = true;
        } else if (arg == "--assets" && hasValue) {
            options.assetFolder = args[++i];
        } else if (arg == "--seed" && hasValue) {
            // The seed is unsigned, and from_chars takes no minus for such types, so "-1" is an
            // error and does not wrap round.
            if (!parseNumber(args[++i], options.seed)) {
                error = "--seed takes a whole number";
                return std::nullopt;
            }
        } else if (arg == "--max-seconds" && hasValue) {
            // from_chars reads "nan" and "inf" too; neither ends a run.
            if (!parseNumber(args[++i], options.maxSeconds) || !std::isfinite(options.maxSeconds) ||
                options.maxSeconds <= 0 || options.maxSeconds > kMostSeconds) {
                // Cast to a whole number because to_string of a double would add six decimals.
                error = "--max-seconds takes a positive number of game seconds, at most " +
                        std::to_string(static_cast<long long>(kMostSeconds));
                return std::nullopt;
            }
            options.maxSecondsGiven = true;
        } else if (arg == "--clock" && hasValue) {
            options.clock = parseMoment(args[++i]);
            if (!options.clock) {
                error = "--clock takes a local date and time, YYYY-MM-DDTHH:MM:SS";
                return std::nullopt;
            }
        } else if (arg == "--network" && hasValue) {
            options.network = parseNetwork(args[++i]);
            if (!options.network) {
                error = "--network takes online or offline";
                return std::nullopt;
            }
        } else {
            error = "unknown or incomplete option: " + arg;
            return std::nullopt;
        }
    }
    return options;
}
