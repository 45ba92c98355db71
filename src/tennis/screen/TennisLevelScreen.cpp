/*
 * Chooses the level for a requested match and backs out when there is none to play. createLevel
 * maps the settings to a cup match or a match on one shared screen and returns null for other
 * types; onScreenReady then finds no current level and schedules goBack.
 */
#include "tennis/screen/TennisLevelScreen.h"

#include "ruze/screen/ScreenNavID.h"
#include "tennis/level/TennisCupLevel.h"
#include "tennis/level/TennisLevelSettings.h"
#include "tennis/level/TennisMultiplayerLevel.h"

namespace tennis {

void TennisLevelScreen::construct() {
    ALevelScreen::construct();
    deactivateScreen();
    hideScreen();
}

Ref<ruze::ALevel> TennisLevelScreen::createLevel(const Value& params) {
    Ref<TennisLevelSettings> settings = params["settings"].object<TennisLevelSettings>();
    // Params without settings fall back to the ones that getLevelSettings gives by default.
    if (!settings) settings = TennisLevelSettings::getLevelSettings();
    // Asked first, so a cup match wins whatever its match type says.
    if (settings->isCupMatch()) return make<TennisCupLevel>(this, settings);
    if (settings->matchType == TennisLevelSettings::MATCH_ONE_SCREEN_MP)
        return make<TennisMultiplayerLevel>(this, settings);
    return nullptr;
}

void TennisLevelScreen::onScreenReady() {
    ALevelScreen::onScreenReady();
    // The base asked for this in the middle of the change, when the screen manager takes no requests.
    if (!currentLevel()) displayClock().delayCall({this, &TennisLevelScreen::goBack}, 0);
}

void TennisLevelScreen::goBack() {
    using ruze::ScreenNavID;
    ruze::dispatchGameEvent(*this, ScreenNavID::CHANGE_SCREEN,
                            Value::map({{ScreenNavID::SCREEN_KEY, ScreenNavID::SCREEN_PREVIOUS}}));
}

} // namespace tennis
