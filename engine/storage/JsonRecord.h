// Saved records as JSON text.
//
// A record lists the fields it saves, in declaration order, through a visitor:
//
//     struct HeroValues {
//         HeroType HeroType = HeroType::Warrior;
//         std::vector<int> SkillLevels;
//         float Experience = 0.0f;
//         template <class V> void visitFields(V& v) {
//             v("HeroType", HeroType);
//             v("SkillLevels", SkillLevels);
//             v("Experience", Experience);
//         }
//     };
//
// Fields that are not listed are never written or read. Supported field types: bool, every
// integer type, float, double, every enumeration (saved as its integer value), std::string,
// std::vector of any supported type, and any record with visitFields.
//
// Writing (toJson): one compact object, fields in the order visited, no spaces or line breaks;
// bool as true/false; floats in the shortest form that reads back to the same value, with
// ".0" after whole numbers (12.5, 0.35, 0.0); numbers below 1e-5 or from 1e9 on in exponent
// form (1e-06, 2.5e+10). Non-finite floats cannot be written (JsonError).
//
// Reading (fromJsonOverwrite): onto the existing record. Fields present in the text overwrite
// the record's fields, absent ones keep their values, unknown names are ignored; a nested
// record is overwritten the same way; an array replaces the whole vector, each element starting
// from its default value. Invalid JSON (a NUL character anywhere or anything after the value
// included), a top level that is not an object, or a present field of the wrong JSON type or
// out of the field's range throws JsonError; the whole text is checked before the first field
// is changed, so on error the record is left untouched.
//
// Reading a record that may have been damaged or edited by hand (fromJsonRepairing): the same,
// except that one bad value no longer refuses the whole text. A whole number beyond an integer
// field's range (also written 1e30 or 779.0) takes the nearest bound, a number beyond a
// float's range its largest value of that sign and one too small for it 0; a value of the
// wrong type (a string, a fraction or null for an integer, 1 for a bool, a number for an array
// or a record) leaves the field as it was, which for an array element is its default value.
// Each such value is returned as a repair. The text must still be JSON, its top level an
// object holding at least one of the record's fields; otherwise JsonError, record untouched.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/storage/JsonValue.h"

namespace engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace json_detail {

// A visitor that accepts every field; only used to recognise records.
struct FieldProbe {
    template <class T>
    void operator()(std::string_view, T&) {}
};

}  // namespace json_detail

template <class T>
concept JsonRecord = std::is_class_v<T> && requires(T& record, json_detail::FieldProbe& probe) {
    record.visitFields(probe);
};

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
inline constexpr bool kAlwaysFalse = false;

// ---- writing ----

void appendString(std::string& out, std::string_view text);
void appendFloat(std::string& out, float value);
void appendFloat(std::string& out, double value);

template <class T>
void appendInteger(std::string& out, T value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

template <class T>
void writeValue(std::string& out, const T& value);

class WriteVisitor {
public:
    explicit WriteVisitor(std::string& out) : out_(out) {}

    template <class T>
    void operator()(std::string_view name, const T& field) {
        if (!first_) out_ += ',';
        first_ = false;
        appendString(out_, name);
        out_ += ':';
        writeValue(out_, field);
    }

private:
    std::string& out_;
    bool first_ = true;
};

template <class T>
void writeValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        writeValue(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        appendInteger(out, value);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        appendFloat(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        appendString(out, value);
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            writeValue(out, static_cast<const typename T::value_type&>(element));
        }
        out += ']';
    } else if constexpr (JsonRecord<T>) {
        out += '{';
        WriteVisitor visitor(out);
        // visitFields is one function for reading and writing, so it takes the record by
        // non-const reference; the write visitor only reads the fields it is handed.
        const_cast<T&>(value).visitFields(visitor);
        out += '}';
    } else {
        static_assert(kAlwaysFalse<T>, "this field type cannot be saved as JSON");
    }
}

// ---- reading ----

// Where in the record a value sits, for error messages; lives on the stack while reading.
struct FieldPath {
    const FieldPath* parent = nullptr;
    std::string_view name;  // empty for an array element
    std::size_t index = 0;
};

[[noreturn]] void throwTypeError(const FieldPath* path, const char* expected, const JsonValue& found);
[[noreturn]] void throwRangeError(const FieldPath* path, const char* type, const JsonValue& found);

template <class T>
T readInteger(const JsonValue& value, const FieldPath* path, const char* typeName) {
    if (value.kind == JsonValue::Kind::Integer) {
        if (!std::in_range<T>(value.integer)) throwRangeError(path, typeName, value);
        return static_cast<T>(value.integer);
    }
    if (value.kind == JsonValue::Kind::Unsigned) {
        if (!std::in_range<T>(value.unsignedInteger)) throwRangeError(path, typeName, value);
        return static_cast<T>(value.unsignedInteger);
    }
    throwTypeError(path, "an integer", value);
}

template <class T>
T readFloat(const JsonValue& value, const FieldPath* path) {
    if (value.kind == JsonValue::Kind::Integer) return static_cast<T>(value.integer);
    if (value.kind == JsonValue::Kind::Unsigned) return static_cast<T>(value.unsignedInteger);
    if (value.kind != JsonValue::Kind::Fraction) throwTypeError(path, "a number", value);
    T result{};
    const char* begin = value.text.data();
    const char* end = begin + value.text.size();
    const auto [stop, error] = std::from_chars(begin, end, result);
    if (error != std::errc() || stop != end || !std::isfinite(result)) {
        throwRangeError(path, std::is_same_v<T, float> ? "float" : "double", value);
    }
    return result;
}

template <class T>
void readValue(const JsonValue& value, T& field, bool apply, const FieldPath* path);

class ReadVisitor {
public:
    ReadVisitor(const JsonValue& object, bool apply, const FieldPath* path)
        : object_(object), apply_(apply), path_(path) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        const JsonValue* value = object_.find(name);
        if (value == nullptr) return;
        const FieldPath here{path_, name, 0};
        readValue(*value, field, apply_, &here);
    }

private:
    const JsonValue& object_;
    bool apply_;
    const FieldPath* path_;
};

// Reads `value` into `field`. With apply false it only checks that the value fits and leaves
// the field alone; with apply true (after a successful check) it assigns.
template <class T>
void readValue(const JsonValue& value, T& field, bool apply, const FieldPath* path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.kind != JsonValue::Kind::Bool) throwTypeError(path, "true or false", value);
        if (apply) field = value.boolean;
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        const auto number = readInteger<Underlying>(value, path, "this enumeration");
        if (apply) field = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        const T number = readInteger<T>(value, path, "this integer type");
        if (apply) field = number;
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        const T number = readFloat<T>(value, path);
        if (apply) field = number;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.kind != JsonValue::Kind::String) throwTypeError(path, "a string", value);
        if (apply) field = value.text;
    } else if constexpr (IsVector<T>::value) {
        using Element = typename T::value_type;
        if (value.kind != JsonValue::Kind::Array) throwTypeError(path, "an array", value);
        T result;
        if (apply) result.reserve(value.items.size());
        for (std::size_t i = 0; i < value.items.size(); ++i) {
            const FieldPath here{path, {}, i};
            Element element{};
            readValue(value.items[i], element, apply, &here);
            if (apply) result.push_back(std::move(element));
        }
        if (apply) field = std::move(result);
    } else if constexpr (JsonRecord<T>) {
        if (value.kind != JsonValue::Kind::Object) throwTypeError(path, "an object", value);
        ReadVisitor visitor(value, apply, path);
        field.visitFields(visitor);
    } else {
        static_assert(kAlwaysFalse<T>, "this field type cannot be read from JSON");
    }
}

// ---- reading with repairs ----

// One value the repairing reader could not take as it stood.
struct Repair {
    std::string field;  // "HeroesList[2].Experience"
    std::string what;   // "the string \"x\" is not a number; kept 0.0"
};

std::string fieldName(const FieldPath* path);
// "the string \"779\"", "the number 779.5", "null", "an array" ...
std::string describeFound(const JsonValue& value);

// The integer a JSON number stands for when it is a whole number: set, with `beyond` telling
// whether it lies below (-1) or above (1) the range of T (then `result` is that bound).
template <class T>
bool wholeNumber(const JsonValue& value, T& result, int& beyond) {
    using Limits = std::numeric_limits<T>;
    beyond = 0;
    if (value.kind == JsonValue::Kind::Integer) {
        if (std::in_range<T>(value.integer)) {
            result = static_cast<T>(value.integer);
        } else {
            beyond = value.integer < 0 ? -1 : 1;
            result = beyond < 0 ? Limits::min() : Limits::max();
        }
        return true;
    }
    if (value.kind == JsonValue::Kind::Unsigned) {
        if (std::in_range<T>(value.unsignedInteger)) {
            result = static_cast<T>(value.unsignedInteger);
        } else {
            beyond = 1;
            result = Limits::max();
        }
        return true;
    }
    if (value.kind != JsonValue::Kind::Fraction) return false;
    double number = 0;  // the parser has refused numbers beyond a double already
    const char* begin = value.text.data();
    const char* end = begin + value.text.size();
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || stop != end) return false;
    if (std::trunc(number) != number) return false;
    if (number < static_cast<double>(Limits::min())) {
        beyond = -1;
        result = Limits::min();
    } else if (number >= static_cast<double>(Limits::max())) {  // max() rounds up as a double
        beyond = number > static_cast<double>(Limits::max()) ? 1 : 0;
        result = Limits::max();
    } else {
        result = static_cast<T>(number);
    }
    return true;
}

template <class T>
std::string valueText(const T& value) {
    std::string text;
    writeValue(text, value);
    return text;
}

template <class T>
void repairValue(const JsonValue& value, T& field, const FieldPath* path, std::vector<Repair>& repairs);

class RepairVisitor {
public:
    RepairVisitor(const JsonValue& object, const FieldPath* path, std::vector<Repair>& repairs)
        : object_(object), path_(path), repairs_(repairs) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        const JsonValue* value = object_.find(name);
        if (value == nullptr) return;
        ++found_;
        const FieldPath here{path_, name, 0};
        repairValue(*value, field, &here, repairs_);
    }
    int found() const { return found_; }

private:
    const JsonValue& object_;
    const FieldPath* path_;
    std::vector<Repair>& repairs_;
    int found_ = 0;
};

// The value is not of the field's type: the field stays as it is.
template <class T>
void keepField(const JsonValue& value, const T& field, const char* expected, const FieldPath* path, std::vector<Repair>& repairs) {
    std::string kept;
    if constexpr (IsVector<T>::value || JsonRecord<T>) kept = "kept as it was";
    else kept = "kept " + valueText(field);
    repairs.push_back({fieldName(path), describeFound(value) + " is not " + expected + "; " + kept});
}

template <class T>
void repairValue(const JsonValue& value, T& field, const FieldPath* path, std::vector<Repair>& repairs) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.kind != JsonValue::Kind::Bool) return keepField(value, field, "true or false", path, repairs);
        field = value.boolean;
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        using Number = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        Number number{};
        int beyond = 0;
        if (!wholeNumber(value, number, beyond)) return keepField(value, field, "a whole number", path, repairs);
        if (beyond != 0)
            repairs.push_back({fieldName(path), describeFound(value) + " is " + (beyond < 0 ? "below" : "above") +
                                                    " what the field holds; set to " + valueText(number)});
        field = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (value.kind == JsonValue::Kind::Integer) {
            field = static_cast<T>(value.integer);
        } else if (value.kind == JsonValue::Kind::Unsigned) {
            field = static_cast<T>(value.unsignedInteger);
        } else if (value.kind != JsonValue::Kind::Fraction) {
            return keepField(value, field, "a number", path, repairs);
        } else {
            T number{};
            const char* begin = value.text.data();
            const char* end = begin + value.text.size();
            const auto [stop, error] = std::from_chars(begin, end, number);
            if (error == std::errc() && stop == end && std::isfinite(number)) {
                field = number;
                return;
            }
            const std::size_t e = value.text.find_first_of("eE");
            const bool huge = e != std::string::npos && value.text[e + 1] != '-';
            const bool negative = value.text.front() == '-';
            number = huge ? (negative ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max()) : T(0);
            repairs.push_back({fieldName(path), describeFound(value) + " is " + (huge ? "beyond" : "too small for") +
                                                    " what the field holds; set to " + valueText(number)});
            field = number;
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.kind != JsonValue::Kind::String) return keepField(value, field, "a text", path, repairs);
        field = value.text;
    } else if constexpr (IsVector<T>::value) {
        using Element = typename T::value_type;
        if (value.kind != JsonValue::Kind::Array) return keepField(value, field, "an array", path, repairs);
        T result;
        result.reserve(value.items.size());
        for (std::size_t i = 0; i < value.items.size(); ++i) {
            const FieldPath here{path, {}, i};
            Element element{};
            repairValue(value.items[i], element, &here, repairs);
            result.push_back(std::move(element));
        }
        field = std::move(result);
    } else if constexpr (JsonRecord<T>) {
        if (value.kind != JsonValue::Kind::Object) return keepField(value, field, "an object", path, repairs);
        RepairVisitor visitor(value, path, repairs);
        field.visitFields(visitor);
    } else {
        static_assert(kAlwaysFalse<T>, "this field type cannot be read from JSON");
    }
}

}  // namespace json_detail

// The compact JSON text of the record.
template <JsonRecord T>
std::string toJson(const T& record) {
    std::string out;
    json_detail::writeValue(out, record);
    return out;
}

// True when `text` is one JSON value by the reader's rules (nothing after it, no NUL).
bool isJsonText(std::string_view text);

// Overwrites the record's fields with the values present in `text` (see the top of the file).
// Throws JsonError and leaves the record unchanged when the text is not acceptable.
template <JsonRecord T>
void fromJsonOverwrite(std::string_view text, T& record) {
    const json_detail::JsonValue root = json_detail::parse(text);
    json_detail::readValue(root, record, false, nullptr);
    json_detail::readValue(root, record, true, nullptr);
}

using JsonRepair = json_detail::Repair;

// Overwrites the record's fields with the values present in `text`, repairing what does not
// fit (see the top of the file); returns the repairs. Throws JsonError and leaves the record
// unchanged when the text is not JSON, not an object, or holds none of the record's fields.
template <JsonRecord T>
std::vector<JsonRepair> fromJsonRepairing(std::string_view text, T& record) {
    const json_detail::JsonValue root = json_detail::parse(text);
    if (root.kind != json_detail::JsonValue::Kind::Object)
        throw JsonError("the top level is " + std::string(json_detail::describe(root.kind)) + ", not an object");
    T copy = record;
    std::vector<JsonRepair> repairs;
    json_detail::RepairVisitor visitor(root, nullptr, repairs);
    copy.visitFields(visitor);
    if (visitor.found() == 0) throw JsonError("none of the record's fields is in the text");
    record = std::move(copy);
    return repairs;
}

}  // namespace engine
