/*
 * Orders locales by walking the preferences and appending matches to a chain. With "en-US",
 * "de-DE" and "de-AT" on offer, the preference "de-AT" and the fallback "en" give "de-AT",
 * "de-DE", "en-US".
 */
#include "platform/runtime/LocaleOrder.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

std::string normalized(std::string id) {
    // `tolower` is undefined for a negative `char`, hence the cast.
    for (char& letter : id)
        letter = letter == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return id;
}

std::string languageOf(const std::string& id) { return normalized(id.substr(0, id.find_first_of("-_"))); }

} // namespace

std::vector<std::string> sortLocalesByPreference(const std::vector<std::string>& locales,
                                                 std::vector<std::string> preferences, const std::string& fallback) {
    if (!fallback.empty()) preferences.push_back(fallback);
    std::vector<std::string> chain;
    const auto takeMatches = [&](const std::string& preference, const auto& keyOf) {
        for (const std::string& locale : locales)
            if (keyOf(locale) == keyOf(preference) && std::ranges::count(chain, locale) == 0) chain.push_back(locale);
    };
    for (const std::string& preference : preferences) {
        // The exact pass goes first; the language pass then adds the rest, as `takeMatches` skips
        // what the chain already holds.
        takeMatches(preference, normalized);
        takeMatches(preference, languageOf);
    }
    return chain;
}

} // namespace platform
