/*
 * Converts values to and from JSON text and CBOR bytes. Writing recurses through the value to
 * build the library's own tree, which is then serialized. Reading skips that tree: the library's
 * parser sends events to a builder that assembles the value directly. Both directions share one
 * depth limit, and both input formats share one builder.
 */
#include "platform/core/Json.h"

#include "platform/core/Error.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <ostream>

namespace platform {
namespace {

using Json = nlohmann::json;

void checkDepth(std::size_t depth) {
    // The depth counts the containers already around the new one, so exactly MAX_VALUE_DEPTH
    // levels are accepted.
    if (depth >= MAX_VALUE_DEPTH) throw Error("lists and maps nest too deep");
}

Json encodeNumber(double number) {
    // This is 2 to the power of 53; up to it a double holds each whole number exactly.
    constexpr double LARGEST_EXACT_WHOLE = 9007199254740992.0;
    // Writes 3.0 as 3. NaN fails the first test and infinity the second, so neither reaches the
    // cast, which could not represent them.
    if (std::trunc(number) == number && std::abs(number) <= LARGEST_EXACT_WHOLE)
        return static_cast<std::int64_t>(number);
    return number;
}

Json encode(const Value& value, std::size_t depth) {
    if (value.isBool()) return value.asBool();
    if (value.isNumber()) return encodeNumber(value.asNumber());
    if (value.isText()) return value.asText();
    if (!value.isList() && !value.isMap()) return nullptr;
    checkDepth(depth);
    Json json = value.isList() ? Json::array() : Json::object();
    if (value.isList())
        for (const Value& item : value.asList()) json.push_back(encode(item, depth + 1));
    else
        for (const auto& [key, entry] : value.asMap()) json[key] = encode(entry, depth + 1);
    return json;
}

/// Builds a value while the text is read, so that deep nesting is refused before it can exhaust the stack.
class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
    [[nodiscard]] const Value& result() const { return result_; }

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(std::int64_t number) override { return add(number); }
    bool number_unsigned(std::uint64_t number) override { return add(number); }
    bool number_float(double number, const std::string&) override { return add(number); }
    bool string(std::string& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { throw Error("byte strings are not supported"); }
    bool start_object(std::size_t) override { return open(Value::map()); }
    bool start_array(std::size_t) override { return open(Value::list()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(std::string& text) override {
        key_ = std::move(text);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        const std::string_view message = error.what();
        // Drops the library's bracketed tag from the message. Throwing also ends the parse, so
        // decode need not look at the parser's result.
        throw Error(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    bool add(Value value) {
        // With nothing open this is the outermost value; otherwise it goes into the innermost open
        // container, under the last key read if that is a map.
        if (open_.empty())
            result_ = std::move(value);
        else if (open_.back().isList())
            open_.back().push(std::move(value));
        else
            open_.back().set(key_, std::move(value));
        return true;
    }
    bool open(const Value& container) {
        checkDepth(open_.size());
        // Added to its parent while still empty, which uses key_ before a nested map overwrites
        // it. The stack holds a second handle, so this relies on copies of a container sharing
        // their contents: later items must show up in the parent too.
        add(container);
        open_.push_back(container);
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    Value result_;
    std::vector<Value> open_;
    std::string key_;
};

template <class Input>
Value decode(const Input& input, Json::input_format_t format) {
    ValueBuilder builder;
    Json::sax_parse(input.begin(), input.end(), &builder, format);
    return builder.result();
}

/// The CBOR reader recurses once for each nested text of indefinite length, out of the builder's sight. Counting the
/// bytes that could open one bounds that depth; no honest record comes near the limit.
void refuseNestedIndefiniteTexts(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t OPENS_TEXT = 0x7F;
    constexpr std::uint8_t OPENS_BYTES = 0x5F;
    constexpr std::ptrdiff_t MOST_OPENINGS = 2048;
    const auto opens = [](std::uint8_t byte) { return byte == OPENS_TEXT || byte == OPENS_BYTES; };
    // Such bytes can also occur inside ordinary data, so the count may exceed the real openings
    // but does not fall short of them.
    if (std::ranges::count_if(bytes, opens) > MOST_OPENINGS) throw Error("texts nest too deep");
}

} // namespace

// Compact output that leaves non-ASCII text unescaped; invalid UTF-8 is replaced instead of
// raising an error.
std::string toJson(const Value& value) { return encode(value, 0).dump(-1, ' ', false, Json::error_handler_t::replace); }

Value fromJson(std::string_view text) { return decode(text, Json::input_format_t::json); }

std::vector<std::uint8_t> toCbor(const Value& value) { return Json::to_cbor(encode(value, 0)); }

Value fromCbor(std::span<const std::uint8_t> bytes) {
    // Must come first, since the recursion it bounds happens inside the decoding.
    refuseNestedIndefiniteTexts(bytes);
    return decode(bytes, Json::input_format_t::cbor);
}

std::ostream& operator<<(std::ostream& stream, const Value& value) { return stream << toJson(value); }

} // namespace platform
