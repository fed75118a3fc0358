#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/JsonMemberReader.h"

// A public field of a plain record and the JSON member it is written as.
template <class Record, class Value>
struct RecordField {
    std::string_view name;
    Value Record::*member;
};

// A plain record lists its public fields, in declaration order, as
// `static constexpr auto kFields = std::tuple{RecordField{...}, ...}`. Fields may be texts,
// 32-bit whole numbers, floats or lists of 32-bit whole numbers.
template <class T>
concept PlainRecord = std::default_initializable<T> && requires {
    T::kFields;
};

// The record as one JSON object, members in field order.
template <PlainRecord T>
nlohmann::ordered_json recordToJson(const T& record) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    std::apply(
        [&](const auto&... field) { ((out[std::string(field.name)] = record.*field.member), ...); },
        T::kFields);
    return out;
}

namespace plain_record_detail {

template <class Value>
void readMember(JsonMemberReader& reader, std::string_view name, Value& field) {
    reader.read(name, field);
}

inline void readMember(JsonMemberReader& reader, std::string_view name,
                       std::vector<std::int32_t>& field) {
    const nlohmann::json* value = reader.find(name);
    if (!value)
        return;
    if (!value->is_array())
        return reader.fail(name, "is not a list");
    std::vector<std::int32_t> numbers;
    numbers.reserve(value->size());
    for (const nlohmann::json& element : *value) {
        const auto number = jsonToInt32(element);
        if (!number)
            return reader.fail(name, "holds something other than 32-bit whole numbers");
        numbers.push_back(*number);
    }
    field = std::move(numbers);
}

}  // namespace plain_record_detail

// Fills a record from a JSON object: members it lacks keep the record's defaults and unknown
// members are ignored. A value that is no object, or a member of the wrong type or range, fails
// and `error` says why; the record is then left as it was.
template <PlainRecord T>
bool recordFromJson(const nlohmann::json& value, T& record, std::string& error) {
    if (!value.is_object()) {
        error = "the text is not a JSON object";
        return false;
    }
    T read = record;
    JsonMemberReader reader(value);
    std::apply(
        [&](const auto&... field) {
            (plain_record_detail::readMember(reader, field.name, read.*field.member), ...);
        },
        T::kFields);
    if (!reader.ok()) {
        error = reader.error();
        return false;
    }
    record = std::move(read);
    return true;
}
