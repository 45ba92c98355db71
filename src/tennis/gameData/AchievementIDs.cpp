/*
 * Finds an achievement's id at an online service in the settings, under a key such as
 * "achievements.android.GOLDCUP".
 */
#include "tennis/gameData/AchievementIDs.h"

#include "platform/runtime/Settings.h"

#include <fmt/format.h>

namespace tennis {

std::string AchievementIDs::androidID(std::string_view id) {
    return platform::Settings::text(fmt::format("achievements.android.{}", id));
}

std::string AchievementIDs::iosID(std::string_view id) {
    return platform::Settings::text(fmt::format("achievements.ios.{}", id));
}

} // namespace tennis
