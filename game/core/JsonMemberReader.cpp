/*
 * Turns JSON members into typed fields. Each read looks its member up with find, checks the value
 * and only then assigns, so a field holds either its old value or a checked one. Faults go through
 * fail into one shared text and do not stop later reads, so a caller can read many members and ask
 * ok() once.
 */
#include "game/core/JsonMemberReader.h"

#include <cmath>
#include <limits>

std::optional<std::int32_t> jsonToInt32(const nlohmann::json& value) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Tested first because is_number_integer is true for unsigned values too, and one above the
    // signed 64-bit range would come out wrong there.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max()))
            return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < Limits::min() || v > Limits::max())
            return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    if (value.is_number_float()) {
        const auto v = value.get<double>();
        // The range test comes before the cast, which is undefined for a double that does not fit:
        // 3.0 gives 3, while 3.5 and 2147483648.0 give nothing.
        if (!std::isfinite(v) || std::trunc(v) != v || v < Limits::min() || v > Limits::max())
            return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    return std::nullopt;
}

const nlohmann::json* JsonMemberReader::find(std::string_view member) const {
    if (!object_.is_object())
        return nullptr;
    const auto it = object_.find(member);
    return it == object_.end() ? nullptr : &*it;
}

void JsonMemberReader::fail(std::string_view member, std::string_view problem) {
    if (ok())
        error_ = "\"" + std::string(member) + "\" " + std::string(problem);
}

void JsonMemberReader::read(std::string_view member, std::string& field) {
    const auto* value = find(member);
    if (!value)
        return;
    if (!value->is_string())
        return fail(member, "is not a text");
    field = value->get<std::string>();
}

void JsonMemberReader::read(std::string_view member, std::int32_t& field) {
    const auto* value = find(member);
    if (!value)
        return;
    const auto number = jsonToInt32(*value);
    if (!number)
        return fail(member, "is not a whole number within 32 bits");
    field = *number;
}

void JsonMemberReader::read(std::string_view member, float& field) {
    const auto* value = find(member);
    if (!value)
        return;
    if (!value->is_number())
        return fail(member, "is not a number");
    const auto v = value->get<double>();
    // Negating <= makes NaN fail as well.
    if (!(std::abs(v) <= std::numeric_limits<float>::max()))
        return fail(member, "is too large");
    field = static_cast<float>(v);
}
