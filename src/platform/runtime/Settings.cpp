/*
 * Reads a JSON file of texts once, checks all of it and answers lookups by dotted key from the
 * copy in memory. Lookups go through locate(), which loads the file first if nobody has called
 * Settings::load(). Problems are thrown as `Error` with the file's path, and set() changes the
 * loaded values without writing the file.
 */
#include "platform/runtime/Settings.h"

#include "platform/core/ClassState.h"
#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/runtime/Package.h"

#include <fmt/format.h>

namespace platform {
namespace {

constexpr const char* FILE_NAME = "settings.json";

// A null root means that nothing has been loaded yet.
struct LoadedSettings {
    Value root;
};

[[noreturn]] void refuse(std::string_view key, std::string_view problem) {
    throw Error(fmt::format("{}: \"{}\" {}", packagePath(FILE_NAME).string(), key, problem));
}

/// The records of a list are read long after the start; a field that only some of them have is caught now.
void checkSameFields(const Value& records, const std::string& key) {
    // Each map in turn is the model for all records, so their order does not matter. With {a} and
    // {a, b} under "list", the second finds that "list[0].b" is missing.
    for (const Value& model : records.asList()) {
        if (!model.isMap()) continue;
        for (const auto& field : model.asMap())
            for (std::size_t i = 0; i < records.size(); ++i)
                if (!records.at(i).has(field.first))
                    refuse(fmt::format("{}[{}].{}", key, i, field.first), "is missing");
    }
}

// Walks the tree and builds the key of each value on the way, so that a number in {"links":
// {"web": 3}} is refused as "links.web". Null, numbers and booleans are all refused.
void checkTexts(const Value& value, const std::string& key) {
    if (value.isMap()) {
        for (const auto& [name, entry] : value.asMap()) checkTexts(entry, key.empty() ? name : key + '.' + name);
    } else if (value.isList()) {
        for (std::size_t i = 0; i < value.size(); ++i) checkTexts(value.at(i), fmt::format("{}[{}]", key, i));
        checkSameFields(value, key);
    } else if (!value.isText()) {
        refuse(key, "must be a text");
    }
}

std::string expectText(const Value& value, std::string_view key) {
    if (!value.isText()) refuse(key, value.isNull() ? "is missing" : "must be a text");
    return value.asText();
}

/// The map that holds the key, and the key's last part.
std::pair<Value, std::string_view> locate(std::string_view key) {
    if (classState<LoadedSettings>().root.isNull()) Settings::load();
    Value holder = classState<LoadedSettings>().root;
    // For "links.web" one pass moves holder to the "links" map and leaves "web" as the key.
    // Without a point, holder stays the root. The returned name is a view into the caller's key
    // and must not outlive it.
    for (auto point = key.find('.'); point != std::string_view::npos; point = key.find('.')) {
        holder = holder[key.substr(0, point)];
        key.remove_prefix(point + 1);
    }
    return {holder, key};
}

} // namespace

std::string SettingsRecord::text(std::string_view field) const {
    return expectText(fields_[field], fmt::format("{}.{}", key_, field));
}

void Settings::load() {
    const std::filesystem::path path = packagePath(FILE_NAME);
    const std::string json = readFile(path);
    Value root;
    try {
        root = fromJson(json);
    } catch (const Error& error) {
        throw Error(fmt::format("{}: {}", path.string(), error.what()));
    }
    // locate() looks keys up in the root by name and takes a null root for one not loaded.
    if (!root.isMap()) throw Error(path.string() + ": it must hold a JSON object");
    checkTexts(root, "");
    // Stored only after every check, so a failed load leaves the earlier settings in place.
    classState<LoadedSettings>().root = root;
}

std::string Settings::text(std::string_view key) {
    const auto [holder, name] = locate(key);
    return expectText(holder[name], key);
}

std::vector<SettingsRecord> Settings::records(std::string_view key) {
    const auto [holder, name] = locate(key);
    const Value list = holder[name];
    if (!list.isList()) refuse(key, list.isNull() ? "is missing" : "must be a list");
    std::vector<SettingsRecord> records;
    // Each record carries its own position, such as "list[1]", for later errors about its fields.
    for (std::size_t i = 0; i < list.size(); ++i) records.emplace_back(fmt::format("{}[{}]", key, i), list.at(i));
    return records;
}

void Settings::set(std::string_view key, std::string text) {
    const auto [holder, name] = locate(key);
    // Called only for its exception: a key that is missing or holds a map or list is refused, not
    // created.
    expectText(holder[name], key);
    holder.set(name, std::move(text));
}

} // namespace platform
