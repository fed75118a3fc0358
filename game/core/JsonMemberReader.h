#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Reads members of one JSON object into typed fields. A missing member leaves its field as it is
// (the default); a member of the wrong type, a fraction where a whole number belongs or a number
// outside the field's range leaves the field too and marks the reader failed, naming the member.
// Whole numbers may be written as 3 or 3.0.
class JsonMemberReader {
public:
    // `object` must outlive the reader; a value that is no object has no members.
    explicit JsonMemberReader(const nlohmann::json& object) : object_(object) {}

    // The member's value, or null when the object has no such member.
    const nlohmann::json* find(std::string_view member) const;

    void read(std::string_view member, std::string& field);
    void read(std::string_view member, std::int32_t& field);
    void read(std::string_view member, float& field);

    bool ok() const { return error_.empty(); }
    // The first fault found, or empty.
    const std::string& error() const { return error_; }
    void fail(std::string_view member, std::string_view problem);

private:
    const nlohmann::json& object_;
    std::string error_;
};

// A JSON number as a 32-bit whole number, or nothing (not a number, a fraction, out of range).
std::optional<std::int32_t> jsonToInt32(const nlohmann::json& value);
