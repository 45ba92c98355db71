#pragma once

#include "ruze/utils/datastructure/IPropertyHolder.h"

#include <string>
#include <vector>

namespace platform {
class LocalStore;
}

namespace ruze {

/// A named key-value store that outlasts the run. Writes stay in memory until `flushData()`.
///
/// Lists and maps are handed out by reference, defaults too: an edit made through one belongs to the store. A key keeps
/// the type that it was first stored with. Every error is an `ArgumentError` and leaves the store as it was.
class DataStorage final : public Object, public IPropertyHolder {
public:
    explicit DataStorage(const std::string& storeID);

    /// The stored value, else the default; throws when there is neither.
    [[nodiscard]] Value get(std::string_view key) override;
    [[nodiscard]] bool getBool(std::string_view key) { return get(key).asBool(); }
    [[nodiscard]] int getInt(std::string_view key) { return get(key).asInt(); }
    [[nodiscard]] std::string getString(std::string_view key) { return get(key).asText(); }
    void set(std::string_view key, Value value);
    /// Adds to a whole-number counter, stopping at the ends of `int`.
    void increment(std::string_view key, int amount = 1);
    /// The map stored under the key. An empty one takes the place of anything else.
    [[nodiscard]] Value getOrCreateRecord(std::string_view key);
    /// True when the stored value or the default is not null.
    [[nodiscard]] bool has(std::string_view key) const override;
    /// Answers whether the key had a stored entry. Its default stays.
    bool remove(std::string_view key);

    /// The keys found at opening, then those that got a default or a first value, in that order.
    [[nodiscard]] const std::vector<std::string>& keys() const { return keys_; }
    /// The stored value of each of `keys()`; null for a key that has only a default.
    [[nodiscard]] std::vector<Value> values() const;

    /// A default is read in place of an absent key and is never saved. While types are verified, a saved value of
    /// another type than its default counts as damaged: it is reported and dropped.
    void addDefaultValue(std::string_view key, Value value);
    void addDefaultValues(std::initializer_list<std::string_view> keys, const Value& value);
    [[nodiscard]] Value getDefaultValue(std::string_view key) const { return defaults_[key]; }

    void flushData();
    /// Empties the store, on disk too. The defaults stay.
    void clearData();
    /// Removes the keys that hold a list or map without entries.
    void clearEmptyObjects();

    /// While true, as at first, a key keeps its type and the only object that may be stored is another store.
    [[nodiscard]] bool typeVerification() const { return typeVerification_; }
    void setTypeVerification(bool verify) { typeVerification_ = verify; }
    [[nodiscard]] bool isClassAllowed(const Value& value) const;

    /// The fill mode, off at first: reading an absent key stores a copy of its default.
    [[nodiscard]] bool initializeWithDefaultWhenUndefined() const { return fillMode_; }
    void setInitializeWithDefaultWhenUndefined(bool fill) { fillMode_ = fill; }
    /// In the fill mode, stores a copy of the key's default and answers true. A map is never copied.
    bool fillWithDefault(std::string_view key, bool clearNonDefaults = false);
    void fillWithDefaults(bool clearNonDefaults = false);

private:
    /// Flushes nothing.
    void onDispose() override;
    [[nodiscard]] Value content() const;
    void requireAllowed(const Value& value) const;
    void listKey(std::string_view key);

    std::string storeID_;
    Ref<platform::LocalStore> store_;
    Value defaults_ = Value::map();
    std::vector<std::string> keys_;
    bool typeVerification_ = true;
    bool fillMode_ = false;
};

} // namespace ruze
