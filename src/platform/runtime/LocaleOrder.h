#pragma once

#include <string>
#include <vector>

namespace platform {

/// The `locales` that match a preference, each once, in the order of the preferences; `fallback`, unless empty, counts
/// as the last one. A locale matches by its language, and one that equals the preference comes first. Case is ignored,
/// and "_" is as good as "-".
[[nodiscard]] std::vector<std::string> sortLocalesByPreference(const std::vector<std::string>& locales,
                                                               std::vector<std::string> preferences,
                                                               const std::string& fallback = {});

} // namespace platform
