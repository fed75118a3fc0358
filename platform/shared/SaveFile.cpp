/*
 * Turns the settings store into a JSON text and back. write() puts the format number, the typed
 * values and an optional kept time in one object. read() checks the size, the format and then each
 * value, and builds a separate map; import() replaces the store's contents with that map and
 * saves. A refusal fills the error text and, where the caller passed one, the outcome.
 */
#include "platform/shared/SaveFile.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/shared/PrefValueJson.h"

namespace platform::save_file {

namespace {

// read() looks these names up: renaming either of the first two makes it refuse existing saves as
// damaged, and renaming the third loses their kept time.
constexpr const char* kFormatMember = "tidewild-save";
constexpr const char* kValuesMember = "values";
constexpr const char* kKeptMember = "kept";

void refuse(engine::SaveKitOutcome* refused, engine::SaveKitOutcome why) {
    if (refused)
        *refused = why;
}

}  // namespace

std::string fileName(const engine::LocalDateTime& at, int copy) {
    char name[64];
    // The fixed widths, with the year first, make names sort by time: 9:05:07 in the morning is
    // written 090507.
    std::snprintf(name, sizeof name, "tidewild-%04d%02d%02d-%02d%02d%02d", at.year, at.month,
                  at.day, at.hour, at.minute, at.second);
    return std::string(name) + (copy > 1 ? "-" + std::to_string(copy) : "") +
           std::string(kExtension);
}

std::string write(const engine::PrefStore& prefs, std::string_view keptAt) {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : prefs.values())
        values[key] = prefValueJson(value);
    nlohmann::json file = {{kFormatMember, kFormat}, {kValuesMember, std::move(values)}};
    if (!keptAt.empty())
        file[kKeptMember] = keptAt;
    // Bytes that are not UTF-8 are written as U+FFFD, since the default handler would throw.
    return file.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string keptAtOf(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    const auto kept = json.is_object() ? json.find(kKeptMember) : json.end();
    return kept != json.end() && kept->is_string() ? kept->get<std::string>() : std::string();
}

std::optional<std::map<std::string, engine::PrefValue>> read(std::string_view text,
                                                             std::string& error,
                                                             engine::SaveKitOutcome* refused) {
    using engine::SaveKitOutcome;
    if (text.size() > kMostBytes) {
        error = "the file is too large to be a save";
        refuse(refused, SaveKitOutcome::Unreadable);
        return std::nullopt;
    }
    const auto json = nlohmann::json::parse(text, nullptr, false);
    const auto format = json.is_object() ? json.find(kFormatMember) : json.end();
    if (format == json.end() || !format->is_number_integer()) {
        error = "the file is no Tidewild save, or it is damaged";
        refuse(refused, SaveKitOutcome::Damaged);
        return std::nullopt;
    }
    // Positive numbers read as unsigned, and may not fit a signed one.
    const bool newer = format->is_number_unsigned()
                           ? format->get<std::uint64_t>() > static_cast<std::uint64_t>(kFormat)
                           : format->get<std::int64_t>() > kFormat;
    // Tested before the values are looked at: a newer format may hold them differently, and would
    // otherwise be reported as damaged.
    if (newer) {
        error = "the save comes from a newer version of the game; update the game to import it";
        refuse(refused, SaveKitOutcome::Newer);
        return std::nullopt;
    }
    const auto values = json.find(kValuesMember);
    // The format is at most kFormat by now, so it fits a signed number; zero and negative formats
    // count as damage.
    if (format->get<std::int64_t>() < 1 || values == json.end() || !values->is_object()) {
        error = "the save is damaged: it holds no values";
        refuse(refused, SaveKitOutcome::Damaged);
        return std::nullopt;
    }
    std::map<std::string, engine::PrefValue> read;
    for (const auto& [key, entry] : values->items()) {
        auto value = prefValueFrom(entry);
        // One value that does not read refuses the whole save, so import() never works with part
        // of it.
        if (!value) {
            error = "the save is damaged: the value of \"" + key + "\" does not read";
            refuse(refused, SaveKitOutcome::Damaged);
            return std::nullopt;
        }
        read.emplace(key, std::move(*value));
    }
    return read;
}

bool import(engine::PrefStore& prefs, std::string_view text, std::string& error,
            engine::SaveKitOutcome* refused) {
    // Everything is read before deleteAll(), so a refused text leaves the store as it was.
    const auto values = read(text, error, refused);
    if (!values)
        return false;
    prefs.deleteAll();
    for (const auto& [key, value] : *values) {
        if (const auto* whole = std::get_if<std::int32_t>(&value))
            prefs.setInt(key, *whole);
        else if (const auto* real = std::get_if<float>(&value))
            prefs.setFloat(key, *real);
        else
            prefs.setString(key, std::get<std::string>(value));
    }
    // False here does not mean an unchanged store: the old values are gone from it and the
    // imported ones are set, so callers need the UnsavedImport outcome to tell this from a refused
    // text.
    if (!prefs.save()) {
        error = "the imported save could not be written; it is kept for the next save";
        refuse(refused, engine::SaveKitOutcome::UnsavedImport);
        return false;
    }
    return true;
}

}  // namespace platform::save_file
