// Parsing (through nlohmann-json's event parser, into our own JsonValue) and the non-template
// pieces of writing and of error reporting.
#include "engine/storage/JsonRecord.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {
namespace json_detail {
namespace {

// Deeper documents than this are refused: no saved record nests anywhere near it, and it keeps
// a hostile file from exhausting the stack.
constexpr std::size_t kMaxDepth = 256;

using Kind = JsonValue::Kind;

// Builds a JsonValue from the parser's events.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    // In each of these callbacks a false return stops the parse.
    bool null() override { return add(JsonValue{}); }
    bool boolean(bool value) override {
        JsonValue v;
        v.kind = Kind::Bool;
        v.boolean = value;
        return add(std::move(v));
    }
    bool number_integer(number_integer_t value) override {
        JsonValue v;
        v.kind = Kind::Integer;
        v.integer = value;
        return add(std::move(v));
    }
    // Values up to the int64 maximum are stored as Integer, so 5 and -5 have the same kind. Only
    // larger ones, from 9223372036854775808 on, stay Unsigned.
    bool number_unsigned(number_unsigned_t value) override {
        JsonValue v;
        if (value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            v.kind = Kind::Integer;
            v.integer = static_cast<std::int64_t>(value);
        } else {
            v.kind = Kind::Unsigned;
            v.unsignedInteger = value;
        }
        return add(std::move(v));
    }
    // Keeps the number as written and ignores the parsed double. The reader later converts the
    // text straight to the field's own type, so a float is not rounded twice, and messages can
    // quote the original.
    bool number_float(number_float_t, const string_t& text) override {
        JsonValue v;
        v.kind = Kind::Fraction;
        v.text = text;
        return add(std::move(v));
    }
    bool string(string_t& value) override {
        JsonValue v;
        v.kind = Kind::String;
        v.text = std::move(value);
        return add(std::move(v));
    }
    bool binary(binary_t&) override { return false; }  // never produced by the text parser

    bool start_object(std::size_t) override { return open(Kind::Object); }
    // Held until the value arrives. A nested container uses the key up as soon as it opens, before
    // its own first key overwrites it.
    bool key(string_t& name) override {
        pendingKey_ = std::move(name);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Kind::Array); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& e) override {
        error_ = e.what();
        errorPosition_ = position;
        return false;
    }

    bool tooDeep() const { return tooDeep_; }
    const std::string& error() const { return error_; }
    std::size_t errorPosition() const { return errorPosition_; }
    JsonValue takeRoot() { return std::move(root_); }

private:
    // With no container open the value is the whole document. Otherwise it goes to the innermost
    // open container, which is either an array or an object, as nothing else is put on the stack.
    bool add(JsonValue value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return true;
        }
        JsonValue& parent = *stack_.back();
        if (parent.kind == Kind::Array) {
            parent.items.push_back(std::move(value));
        } else {
            parent.members.push_back(JsonValue::Member{std::move(pendingKey_), std::move(value)});
        }
        return true;
    }

    // Containers are built in place: the new container is added to its parent first and then
    // filled through a pointer into the parent's vector, which stays valid because the parent
    // receives nothing else until the child is closed.
    bool open(Kind kind) {
        // 256 containers may be open at once; the 257th is refused. This stop does not go through
        // parse_error, so the flag is the only sign of its cause.
        if (stack_.size() >= kMaxDepth) {
            tooDeep_ = true;
            return false;
        }
        JsonValue container;
        container.kind = kind;
        add(std::move(container));
        if (stack_.empty()) {
            // This points at the builder's own member, so the builder must not be moved or copied
            // while it parses.
            stack_.push_back(&root_);
        } else {
            JsonValue& parent = *stack_.back();
            // The address is taken after add, because push_back may move the parent's elements.
            // Siblings moved that way are already closed and have no pointer on the stack.
            stack_.push_back(parent.kind == Kind::Array ? &parent.items.back() : &parent.members.back().value);
        }
        return true;
    }

    bool close() {
        stack_.pop_back();
        return true;
    }

    JsonValue root_;
    // The open containers, outermost first; the last is the one being filled.
    std::vector<JsonValue*> stack_;
    std::string pendingKey_;
    std::string error_;
    std::size_t errorPosition_ = 0;
    bool tooDeep_ = false;
};

// The path links lead from the innermost step outwards, so they are collected and then walked in
// reverse. The steps HeroesList, index 2 and Experience give "field HeroesList[2].Experience".
std::string describePath(const FieldPath* path) {
    if (path == nullptr) return "the top level";
    std::vector<const FieldPath*> chain;
    for (const FieldPath* p = path; p != nullptr; p = p->parent) chain.push_back(p);
    std::string text;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const FieldPath& step = **it;
        if (step.name.empty()) {
            text += '[' + std::to_string(step.index) + ']';
        } else {
            if (!text.empty()) text += '.';
            text += step.name;
        }
    }
    return "field " + text;
}

// Only numbers are quoted with their value; for other kinds the message names just the kind.
// describeFound is the one that shows texts and booleans too.
std::string describeValue(const JsonValue& value) {
    switch (value.kind) {
        case Kind::Integer: return "the integer " + std::to_string(value.integer);
        case Kind::Unsigned: return "the integer " + std::to_string(value.unsignedInteger);
        case Kind::Fraction: return "the number " + value.text;
        default: return describe(value.kind);
    }
}

template <class F>
void appendFloatImpl(std::string& out, F value) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) throw JsonError("cannot write a float that is not finite");
    const F magnitude = std::fabs(value);
    // Zero is named apart because it lies below the 1e-5 bound and would otherwise take exponent
    // form. So 12.5 is written plainly, while 0.000001 becomes 1e-06.
    const bool plain = magnitude == F(0) || (magnitude >= F(1e-5) && magnitude < F(1e9));
    // Ample for both forms: the longest double takes 24 characters, for instance a sign, "0.",
    // four zeros and 17 digits.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    const std::string_view digits(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out += digits;
    // A whole value such as 3 comes out of to_chars as "3" and is completed to "3.0". Exponent
    // forms are left alone.
    if (plain && digits.find('.') == std::string_view::npos) out += ".0";
}

}  // namespace

// Searches from the back so that the last of several equal names wins: {"a":1,"a":2} yields 2. The
// pointer is into `members` and holds only while that vector is unchanged.
const JsonValue* JsonValue::find(std::string_view name) const {
    const auto it = std::find_if(members.rbegin(), members.rend(),
                                 [name](const Member& m) { return m.name == name; });
    return it == members.rend() ? nullptr : &it->value;
}

JsonValue parse(std::string_view text) {
    // The parser takes a NUL for the end of the text, so whatever follows one would go unread.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw JsonError("invalid JSON text: a NUL character at byte " + std::to_string(nul));
    Builder builder;
    // The true makes anything after the value an error, and the false does the same for comments.
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                              nlohmann::json::input_format_t::json, true, false);
    // Tested before `ok`, since a depth stop leaves the error text empty and would be reported
    // only as invalid JSON.
    if (builder.tooDeep()) throw JsonError("JSON text nests more than " + std::to_string(kMaxDepth) + " levels");
    if (!ok) {
        std::string message = builder.error();
        throw JsonError(message.empty() ? "invalid JSON text" : "invalid JSON text: " + message);
    }
    return builder.takeRoot();
}

const char* describe(JsonValue::Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "true or false";
        case Kind::Integer:
        // The two integer kinds differ only in how the value is stored, so messages do not tell
        // them apart.
        case Kind::Unsigned: return "an integer";
        case Kind::Fraction: return "a number";
        case Kind::String: return "a string";
        case Kind::Array: return "an array";
        case Kind::Object: return "an object";
    }
    return "a value";
}

std::string fieldName(const FieldPath* path) {
    const std::string described = describePath(path);
    // Drops the six characters of "field "; "the top level" passes through unchanged.
    return described.starts_with("field ") ? described.substr(6) : described;
}

std::string describeFound(const JsonValue& value) {
    switch (value.kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return value.boolean ? "true" : "false";
        case Kind::String: {
            constexpr std::size_t kShown = 40;
            std::string shown;
            // Going through appendString adds the quotes and escapes line breaks, which keeps the
            // message on one line.
            appendString(shown, value.text.size() > kShown ? value.text.substr(0, kShown) : value.text);
            // Inserting at size - 1 puts the dots inside the closing quote: a text of 41 plain
            // letters shows 40 of them, then the dots.
            if (value.text.size() > kShown) shown.insert(shown.size() - 1, "...");
            return "the text " + shown;
        }
        case Kind::Array: return "an array";
        case Kind::Object: return "an object";
        default: return describeValue(value);
    }
}

void throwTypeError(const FieldPath* path, const char* expected, const JsonValue& found) {
    throw JsonError(describePath(path) + ": expected " + expected + ", found " + describeValue(found));
}

void throwRangeError(const FieldPath* path, const char* type, const JsonValue& found) {
    throw JsonError(describePath(path) + ": " + describeValue(found) + " does not fit " + type);
}

void appendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
                    out += kHex[static_cast<unsigned char>(c) & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// Each type needs its own overload to get its own shortest digits: the float 0.35 is written as
// 0.35, but widened to double it would come out as 0.3499999940395355.
void appendFloat(std::string& out, float value) { appendFloatImpl(out, value); }
void appendFloat(std::string& out, double value) { appendFloatImpl(out, value); }

}  // namespace json_detail

bool isJsonText(std::string_view text) {
    try {
        // The parsed value is dropped; only whether parse throws counts, so text nested too deeply
        // is also answered with false.
        json_detail::parse(text);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

}  // namespace engine
