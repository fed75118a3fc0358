/*
 * Converts a setting to a one-member JSON object named after its type, and back; prefValueFrom()
 * returns nothing for another shape instead of throwing.
 */
#include "platform/shared/PrefValueJson.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace platform {

nlohmann::json prefValueJson(const engine::PrefValue& value) {
    if (const auto* whole = std::get_if<std::int32_t>(&value))
        return {{"int", *whole}};
    if (const auto* real = std::get_if<float>(&value))
        // JSON has no infinity or NaN; such a float is kept as 0 rather than lost.
        return {{"float", std::isfinite(*real) ? *real : 0.0f}};
    return {{"string", std::get<std::string>(value)}};
}

std::optional<engine::PrefValue> prefValueFrom(const nlohmann::json& entry) {
    // Exactly one member, because its name alone tells the type.
    if (!entry.is_object() || entry.size() != 1)
        return std::nullopt;
    const auto only = entry.begin();
    const std::string& type = only.key();
    const nlohmann::json& value = only.value();
    if (type == "int" && value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= INT32_MIN && number <= INT32_MAX)
            return static_cast<std::int32_t>(number);
    }
    // Whole numbers count as floats too, so {"float": 1} reads as 1.0, while {"int": 1.0} is
    // refused because 1.0 parses as a float.
    if (type == "float" && value.is_number())
        return value.get<float>();
    if (type == "string" && value.is_string())
        return value.get<std::string>();
    return std::nullopt;
}

}  // namespace platform
