#pragma once

#include "platform/core/Value.h"

namespace platform {

/// One entry of a list in the settings.
class SettingsRecord {
public:
    SettingsRecord(std::string key, Value fields) : key_(std::move(key)), fields_(std::move(fields)) {}

    /// Throws `Error`, naming the key, when the field is missing.
    [[nodiscard]] std::string text(std::string_view field) const;

private:
    std::string key_;
    Value fields_;
};

/// The links and account ids of this build, from the package's "settings.json". Every value is a text, and a key is a
/// path with points, such as "links.web". Whatever is missing or malformed throws `Error` with the key's name.
class Settings {
public:
    /// Reads and checks the file now, not at the first lookup.
    static void load();

    [[nodiscard]] static std::string text(std::string_view key);
    [[nodiscard]] static std::vector<SettingsRecord> records(std::string_view key);
    /// Changes an existing setting for this run.
    static void set(std::string_view key, std::string text);
};

} // namespace platform
