/*
 * Keeps a persistent map of values beside an in-memory map of defaults, and lists the keys of both
 * in order of arrival. Reads try the stored content first and then the default, which the fill
 * mode copies into the content. Writes through set() pass the type checks before the content
 * changes. Code that adds or drops content must keep keys_ in step, because values() walks that
 * list.
 */
#include "ruze/utils/datastructure/DataStorage.h"

#include "platform/storage/LocalStore.h"

#include <fmt/format.h>

#include <algorithm>

namespace ruze {

using platform::typeName;

DataStorage::DataStorage(const std::string& storeID) : storeID_(storeID), store_(platform::LocalStore::open(storeID)) {
    for (const auto& [key, value] : content().asMap()) keys_.push_back(key);
}

void DataStorage::onDispose() {
    store_.reset();
    defaults_ = Value::map();
    keys_.clear();
    Object::onDispose();
}

Value DataStorage::get(std::string_view key) {
    // A successful fill has just stored the key, so the same lookup serves both cases.
    if (content().has(key) || fillWithDefault(key)) return content()[key];
    if (defaults_.has(key)) return defaults_[key];
    throw ArgumentError(
        fmt::format("[DataStorage] property {} doesn't exist and default value was not specified!", key));
}

void DataStorage::set(std::string_view key, Value value) {
    const Value stored = content()[key];
    // An absent key reads as null and accepts any allowed type. Only the stored value counts here,
    // not the default. Both checks run before the write, so a refused value changes nothing.
    if (typeVerification_ && !stored.isNull() && stored.type() != value.type()) {
        throw ArgumentError(
            fmt::format("[DataStorage] you're trying to set '{}'s value of type {} to a new value of type {}", key,
                        typeName(stored.type()), typeName(value.type())));
    }
    requireAllowed(value);
    content().set(key, std::move(value));
    listKey(key);
}

// The count starts from the default when nothing is stored: a default of 5 becomes a stored 6, and
// the default stays 5. Without either, get() throws.
void DataStorage::increment(std::string_view key, int amount) { set(key, toInt(get(key).asNumber() + amount)); }

Value DataStorage::getOrCreateRecord(std::string_view key) {
    // This goes past the type check of set(), so a stored number or text gives way to the map even
    // while types are verified.
    if (!content()[key].isMap()) {
        content().set(key, Value::map());
        listKey(key);
    }
    return content()[key];
}

bool DataStorage::has(std::string_view key) const { return !content()[key].isNull() || !defaults_[key].isNull(); }

bool DataStorage::remove(std::string_view key) {
    // The argument may point into the key list.
    const std::string removed(key);
    std::erase(keys_, removed);
    return content().asMap().erase(removed) > 0;
}

std::vector<Value> DataStorage::values() const {
    std::vector<Value> stored;
    for (const std::string& key : keys_) stored.push_back(content()[key]);
    return stored;
}

void DataStorage::addDefaultValue(std::string_view key, Value value) {
    // Checked first, so that a refused default cannot cost the key its saved value.
    requireAllowed(value);
    if (typeVerification_ && !value.isNull() && content().has(key) && content()[key].type() != value.type()) {
        platform::reportProblem(
            fmt::format("The saved value \"{}\" of \"{}\" is damaged and was reset.", key, storeID_));
        // With the damaged value gone, get() falls through to the new default.
        content().erase(key);
    }
    defaults_.set(key, std::move(value));
    listKey(key);
}

void DataStorage::addDefaultValues(std::initializer_list<std::string_view> keys, const Value& value) {
    for (const std::string_view key : keys) addDefaultValue(key, value);
}

void DataStorage::flushData() { store_->flush(); }

void DataStorage::clearData() {
    store_->clear();
    std::erase_if(keys_, [this](const std::string& key) { return !defaults_.has(key); });
    // remove() takes a key off the list but keeps its default, so such keys are listed again here.
    for (const auto& [key, value] : defaults_.asMap()) listKey(key);
}

void DataStorage::clearEmptyObjects() {
    // Walks a copy, because remove() erases from keys_ during the loop.
    for (const std::string& key : std::vector(keys_)) {
        const Value value = content().has(key) ? content()[key] : defaults_[key];
        if ((value.isMap() || value.isList()) && value.size() == 0) remove(key);
    }
}

bool DataStorage::isClassAllowed(const Value& value) const {
    // Tests the value itself, not what a list or map holds.
    return !typeVerification_ || !value.isObject() || value.object<DataStorage>();
}

bool DataStorage::fillWithDefault(std::string_view key, bool clearNonDefaults) {
    if (!fillMode_) return false;
    Value copy = defaults_[key];
    if (auto* nested = copy.object<DataStorage>()) {
        // The nested store fills itself by its own fill mode and defaults.
        nested->fillWithDefaults(clearNonDefaults);
    } else if (copy.isList()) {
        // A new list takes the elements, so adding to the stored list leaves the default's list
        // alone.
        copy = Value::list();
        copy.asList() = defaults_[key].asList();
    } else if (copy.isNull() || copy.isMap() || copy.isObject()) {
        // Nothing is stored for these, and get() then hands out the default itself.
        return false;
    }
    content().set(key, std::move(copy));
    listKey(key);
    return true;
}

void DataStorage::fillWithDefaults(bool clearNonDefaults) {
    if (!fillMode_) return;
    if (clearNonDefaults) {
        content().asMap().clear();
        std::erase_if(keys_, [this](const std::string& key) { return !defaults_.has(key); });
    }
    // Stored values are overwritten too, not just absent ones filled in.
    for (const auto& [key, value] : defaults_.asMap()) fillWithDefault(key, clearNonDefaults);
}

// The Value refers to the store's own map, so a set() or erase() on the result reaches the store.
Value DataStorage::content() const { return store_->data(); }

void DataStorage::requireAllowed(const Value& value) const {
    if (!isClassAllowed(value))
        throw ArgumentError(fmt::format("[DataStorage] type {} is not allowed.", typeName(value.type())));
}

void DataStorage::listKey(std::string_view key) {
    if (std::ranges::find(keys_, key) == keys_.end()) keys_.emplace_back(key);
}

} // namespace ruze
