#include "platform/shared/SaveFile.h"

#include <nlohmann/json.hpp>

#include "platform/shared/PrefValueJson.h"

namespace platform::save_file {

namespace {

constexpr const char* kFormatMember = "tidewild-save";
constexpr const char* kValuesMember = "values";

}  // namespace

std::string write(const engine::PrefStore& prefs) {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : prefs.values())
        values[key] = prefValueJson(value);
    const nlohmann::json file = {{kFormatMember, kFormat}, {kValuesMember, std::move(values)}};
    return file.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<std::map<std::string, engine::PrefValue>> read(std::string_view text,
                                                             std::string& error) {
    if (text.size() > kMostBytes) {
        error = "the file is too large to be a save";
        return std::nullopt;
    }
    const auto json = nlohmann::json::parse(text, nullptr, false);
    const auto format = json.is_object() ? json.find(kFormatMember) : json.end();
    if (format == json.end() || !format->is_number_integer()) {
        error = "the file is no Tidewild save, or it is damaged";
        return std::nullopt;
    }
    // Positive numbers read as unsigned, and may not fit a signed one.
    const bool newer = format->is_number_unsigned()
                           ? format->get<std::uint64_t>() > static_cast<std::uint64_t>(kFormat)
                           : format->get<std::int64_t>() > kFormat;
    if (newer) {
        error = "the save comes from a newer version of the game; update the game to import it";
        return std::nullopt;
    }
    const auto values = json.find(kValuesMember);
    if (format->get<std::int64_t>() < 1 || values == json.end() || !values->is_object()) {
        error = "the save is damaged: it holds no values";
        return std::nullopt;
    }
    std::map<std::string, engine::PrefValue> read;
    for (const auto& [key, entry] : values->items()) {
        auto value = prefValueFrom(entry);
        if (!value) {
            error = "the save is damaged: the value of \"" + key + "\" does not read";
            return std::nullopt;
        }
        read.emplace(key, std::move(*value));
    }
    return read;
}

bool import(engine::PrefStore& prefs, std::string_view text, std::string& error) {
    const auto values = read(text, error);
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
    if (!prefs.save()) {
        error = "the imported save could not be written; it is kept for the next save";
        return false;
    }
    return true;
}

}  // namespace platform::save_file
