// Internal to the JSON record module (JsonRecord.h): a parsed JSON document that keeps each fractional number's own
// text, so that a float field is read from the digits in the file with one rounding step
// (reading through double first could round twice and miss the saved value).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json_detail {

struct JsonValue {
    enum class Kind { Null, Bool, Integer, Unsigned, Fraction, String, Array, Object };
    struct Member;

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;    // Kind::Integer (negative or small values)
    std::uint64_t unsignedInteger = 0;  // Kind::Unsigned (above INT64_MAX)
    std::string text;            // Kind::Fraction: the number as written; Kind::String: the decoded text
    std::vector<JsonValue> items;  // Kind::Array
    std::vector<Member> members;   // Kind::Object, in the order of the text

    // The member with this name; the last one when a name is repeated. Null when absent.
    const JsonValue* find(std::string_view name) const;
};

struct JsonValue::Member {
    std::string name;
    JsonValue value;
};

// Parses a complete JSON text (UTF-8, no comments, nothing after the value).
// Throws engine::JsonError with the position of the fault.
JsonValue parse(std::string_view text);

// Names of the kinds for error messages ("an integer", "an array", ...).
const char* describe(JsonValue::Kind kind);

}  // namespace engine::json_detail
