/*
 * Stores a null, a scalar, a text, a shared list or map, or an object reference in one variant,
 * whose index gives the type. The strict readers go through expect, which throws on a mismatch,
 * while the lenient ones test the type first and fall back. Lists and maps sit behind shared
 * pointers, so copying a value copies the pointer, and deepCopy is the way to separate two values.
 */
#include "platform/core/Value.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <array>

namespace platform {

// The names stand in the order of the enum, so a new type needs its name at the same place.
const char* typeName(Value::Type type) {
    constexpr std::array NAMES{"null", "Boolean", "Number", "String", "Array", "Object", "Reference"};
    return NAMES.at(static_cast<std::size_t>(type));
}

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(Boolean boolean) : data_(boolean.flag) {}
Value::Value(Real real) : data_(real.number) {}
// An empty reference leaves the value null, so a strong reference of type OBJECT held an object
// when it was made.
Value::Value(Strong strong) {
    if (strong.object) data_.emplace<Ref<Object>>(std::move(strong.object));
}
Value::Value(const Value& other) = default;
// The source becomes null. A plain move of the variant would leave it typed as a list or map with
// an empty pointer, which asList and asMap would then dereference.
Value::Value(Value&& other) noexcept : data_(std::exchange(other.data_, std::monostate{})) {}
Value::~Value() = default;

// The parameter is already a copy or a moved value, so swapping cannot fail, and assigning a value
// to itself does no harm.
Value& Value::operator=(Value other) noexcept {
    data_.swap(other.data_);
    return *this;
}

Value Value::list(std::initializer_list<Value> items) {
    Value value;
    value.data_ = std::make_shared<List>(items);
    return value;
}

// Entries are set in order, so the last of two equal keys wins.
Value Value::map(std::initializer_list<std::pair<std::string_view, Value>> entries) {
    Value value;
    value.data_ = std::make_shared<Map>();
    for (const auto& [key, entry] : entries) value.set(key, entry);
    return value;
}

Value Value::weak(Object* object) {
    Value value;
    if (object) value.data_.emplace<Weak<Object>>(object);
    return value;
}

// The enum follows the order of the variant's alternatives. Strong references have index 6 and
// weak ones 7, and the minimum reports both as OBJECT. A weak reference keeps that type after its
// object has ended.
Value::Type Value::type() const { return std::min(static_cast<Type>(data_.index()), Type::OBJECT); }

template <class T>
const T& Value::expect(Type wanted) const {
    if (const T* held = std::get_if<T>(&data_)) return *held;
    throw TypeError(std::string("Expected a value of type ") + typeName(wanted) + " but found " + typeName(type()));
}

// 3.5 is cut to 3 and 3e9 is held at the largest int, so both differ from asInt and answer false.
bool Value::isInt() const { return isNumber() && asNumber() == asInt(); }
bool Value::asBool() const { return expect<bool>(Type::BOOLEAN); }
double Value::asNumber() const { return expect<double>(Type::NUMBER); }
int Value::asInt() const { return toInt(asNumber()); }
std::string Value::asText() const { return expect<std::string>(Type::TEXT); }
Value::List& Value::asList() const { return *expect<std::shared_ptr<List>>(Type::LIST); }
Value::Map& Value::asMap() const { return *expect<std::shared_ptr<Map>>(Type::MAP); }

Object* Value::referenced() const {
    if (const auto* strong = std::get_if<Ref<Object>>(&data_)) return strong->get();
    if (const auto* watched = std::get_if<Weak<Object>>(&data_)) return watched->get();
    return nullptr;
}

bool Value::boolOr(bool fallback) const { return isBool() ? asBool() : fallback; }
double Value::numberOr(double fallback) const { return isNumber() ? asNumber() : fallback; }
// Any number counts, not just a whole one: 2.7 gives 2 and not the fallback.
int Value::intOr(int fallback) const { return isNumber() ? asInt() : fallback; }
std::string Value::textOr(std::string_view fallback) const { return isText() ? asText() : std::string(fallback); }
std::optional<std::string> Value::optionalText() const { return isText() ? std::optional(asText()) : std::nullopt; }

// The entry comes back as a copy, though a nested list or map is still shared. The const result
// keeps an assignment to this temporary from compiling.
const Value Value::operator[](std::string_view key) const {
    if (!isMap()) return {};
    const auto entry = asMap().find(key);
    return entry == asMap().end() ? Value() : entry->second;
}

// True also for a key whose entry is null, which operator[] cannot tell from an absent one.
bool Value::has(std::string_view key) const { return isMap() && asMap().contains(key); }

// Throws TypeError unless this is a map already; a null value does not turn into one.
void Value::set(std::string_view key, Value value) const {
    asMap().insert_or_assign(std::string(key), std::move(value));
}

void Value::erase(std::string_view key) const { asMap().erase(std::string(key)); }

const Value Value::at(std::size_t index) const {
    const List& items = asList();
    if (index >= items.size())
        throw RangeError("Index " + std::to_string(index) + " is outside a list of " + std::to_string(items.size()));
    return items[index];
}

void Value::push(Value item) const { asList().push_back(std::move(item)); }

std::size_t Value::size() const {
    if (isList()) return asList().size();
    return isMap() ? asMap().size() : 0;
}

// Object references and scalars are copied as they are. A list or map must not contain itself,
// since the recursion ends only at values that hold no others.
Value Value::deepCopy() const {
    if (isList()) {
        Value copy = list();
        for (const Value& item : asList()) copy.push(item.deepCopy());
        return copy;
    }
    if (isMap()) {
        Value copy = map();
        for (const auto& [key, entry] : asMap()) copy.set(key, entry.deepCopy());
        return copy;
    }
    return *this;
}

bool Value::sharesWith(const Value& other) const {
    if (isList() && other.isList()) return &asList() == &other.asList();
    return isMap() && other.isMap() && &asMap() == &other.asMap();
}

// Lists and maps compare item by item through this same operator. A strong and a weak reference to
// one object are equal.
bool Value::operator==(const Value& other) const {
    if (type() != other.type()) return false;
    switch (type()) {
    case Type::NONE: return true;
    case Type::BOOLEAN: return asBool() == other.asBool();
    case Type::NUMBER: return asNumber() == other.asNumber();
    // Read straight from the variant, since asText would copy both strings.
    case Type::TEXT: return std::get<std::string>(data_) == std::get<std::string>(other.data_);
    case Type::LIST: return asList() == other.asList();
    case Type::MAP: return asMap() == other.asMap();
    case Type::OBJECT: return referenced() == other.referenced();
    }
    return false;
}

} // namespace platform
