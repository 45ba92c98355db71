#pragma once

#include "platform/core/Object.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// A loosely typed value, for action parameters, stores and network records.
///
/// Lists and maps are shared by reference: copies of a value see each other's edits, which is why the editing
/// operations are const. Reading a value as a kind that it is not throws `TypeError`; the `...Or` readers never throw.
class Value {
public:
    enum class Type { NONE, BOOLEAN, NUMBER, TEXT, LIST, MAP, OBJECT };
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;

    Value();
    Value(std::nullptr_t);
    Value(std::same_as<bool> auto flag) : Value(Boolean{flag}) {}
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Value(Number number)
        : Value(Real{static_cast<double>(number)}) {}
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    /// An empty optional is null.
    template <class T>
    Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value()) {}
    /// A reference that keeps the object alive.
    template <std::derived_from<Object> T>
    Value(const Ref<T>& object) : Value(Strong{object}) {}
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    [[nodiscard]] static Value list(std::initializer_list<Value> items = {});
    [[nodiscard]] static Value map(std::initializer_list<std::pair<std::string_view, Value>> entries = {});
    /// A reference that does not keep the object alive.
    [[nodiscard]] static Value weak(Object* object);

    [[nodiscard]] Type type() const;
    [[nodiscard]] bool isNull() const { return type() == Type::NONE; }
    [[nodiscard]] bool isBool() const { return type() == Type::BOOLEAN; }
    [[nodiscard]] bool isNumber() const { return type() == Type::NUMBER; }
    /// True for a whole number that fits an `int`.
    [[nodiscard]] bool isInt() const;
    [[nodiscard]] bool isText() const { return type() == Type::TEXT; }
    [[nodiscard]] bool isList() const { return type() == Type::LIST; }
    [[nodiscard]] bool isMap() const { return type() == Type::MAP; }
    [[nodiscard]] bool isObject() const { return type() == Type::OBJECT; }

    [[nodiscard]] bool asBool() const;
    [[nodiscard]] double asNumber() const;
    /// The number cut towards zero and held within the range of `int`.
    [[nodiscard]] int asInt() const;
    [[nodiscard]] std::string asText() const;
    /// The shared items. Keep the value while walking them: `const Value sets = match["sets"];`.
    [[nodiscard]] List& asList() const;
    [[nodiscard]] Map& asMap() const;
    /// The referenced object as a `T`; null when there is none, or it is no `T`.
    template <class T>
    [[nodiscard]] T* object() const {
        return dynamic_cast<T*>(referenced());
    }

    [[nodiscard]] bool boolOr(bool fallback) const;
    [[nodiscard]] double numberOr(double fallback) const;
    [[nodiscard]] int intOr(int fallback) const;
    [[nodiscard]] std::string textOr(std::string_view fallback) const;
    [[nodiscard]] std::optional<std::string> optionalText() const;

    /// A map's entry; null when the key is absent or the value is no map. Write with `set`.
    [[nodiscard]] const Value operator[](std::string_view key) const;
    [[nodiscard]] bool has(std::string_view key) const;
    void set(std::string_view key, Value value) const;
    void erase(std::string_view key) const;

    /// A list's item; throws `RangeError` outside the list.
    [[nodiscard]] const Value at(std::size_t index) const;
    void push(Value item) const;
    /// The number of items or entries; 0 for every other kind.
    [[nodiscard]] std::size_t size() const;

    /// A copy that shares no list or map with this value.
    [[nodiscard]] Value deepCopy() const;
    /// True when both are the very same list or map.
    [[nodiscard]] bool sharesWith(const Value& other) const;
    /// Compares contents; object references by identity.
    [[nodiscard]] bool operator==(const Value& other) const;

private:
    struct Boolean {
        bool flag;
    };
    struct Real {
        double number;
    };
    struct Strong {
        Ref<Object> object;
    };
    explicit Value(Boolean boolean);
    explicit Value(Real real);
    explicit Value(Strong strong);
    [[nodiscard]] Object* referenced() const;
    template <class T>
    [[nodiscard]] const T& expect(Type wanted) const;

    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<List>, std::shared_ptr<Map>, Ref<Object>,
                 Weak<Object>>
        data_;
};

/// "null", "Boolean", "Number", "String", "Array", "Object" or "Reference".
[[nodiscard]] const char* typeName(Value::Type type);

} // namespace platform
