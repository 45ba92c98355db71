/*
 * Builds the settings from which a match level starts. `getLevelSettings` looks up the match type
 * in `PRESETS`, opens the match under that entry's store ID, and fills in a new one only if the
 * entry allows it and none is stored. `getLevelSettingsForMatch` then puts the match and the
 * controls into a fresh settings object.
 */
#include "tennis/level/TennisLevelSettings.h"

#include <algorithm>

namespace tennis {
namespace {

struct Preset {
    std::string_view matchType;
    const char* storeID;
    bool showSpectators;
    bool startsMatch;
};

// The last entry does not start a match: without a stored one, its `TMatch` is passed on
// uninitialised, and a level refuses that with an `UninitializedError`.
constexpr auto PRESETS = std::to_array<Preset>({
    {TennisLevelSettings::MATCH_CUP, "cupMatch", true, true},
    {TennisLevelSettings::MATCH_ONE_SCREEN_MP, "osMatch", true, true},
    {TennisLevelSettings::MATCH_SPLIT_SCREEN_MP, "ssMatch", true, true},
    {TennisLevelSettings::MATCH_WIFI_PVP_MP, "wifiMatch", true, false},
});
constexpr Preset NO_PRESET{TennisLevelSettings::MATCH_NONE, "noPreset", false, false};

constexpr int FIRST_SERVER = PlayerIdx::PLAYER2;
constexpr int SETS_TO_WIN = 3;
constexpr int GAMES_PER_SET = 6;
constexpr bool TIE_BREAK = false;

} // namespace

Ref<TennisLevelSettings> TennisLevelSettings::getLevelSettingsForMatch(Ref<TMatch> match, std::string_view matchType,
                                                                       int player1Controls, int player2Controls) {
    const auto settings = make<TennisLevelSettings>();
    settings->matchType = matchType;
    settings->player1Controls = player1Controls;
    settings->player2Controls = player2Controls;
    settings->match = std::move(match);
    settings->showSpectators = true;
    return settings;
}

Ref<TennisLevelSettings> TennisLevelSettings::getLevelSettings(std::string_view matchType, int /*levelNum*/,
                                                               int player1Controls, int player2Controls,
                                                               std::string_view player1ID, std::string_view player2ID,
                                                               std::string_view racket1ID, std::string_view racket2ID) {
    const auto found = std::ranges::find(PRESETS, matchType, &Preset::matchType);
    // An unknown type gets no new match and no spectators, but the settings keep the type as it
    // was passed.
    const Preset& preset = found == PRESETS.end() ? NO_PRESET : *found;

    const auto match = make<TMatch>(preset.storeID);
    if (preset.startsMatch && !match->initialized()) {
        match->initializeNewMatch(player1ID, player2ID, FIRST_SERVER, SETS_TO_WIN, GAMES_PER_SET, TIE_BREAK);
        match->setRacket1ID(racket1ID);
        match->setRacket2ID(racket2ID);
    }
    const auto settings = getLevelSettingsForMatch(match, matchType, player1Controls, player2Controls);
    // Replaces the true that `getLevelSettingsForMatch` has just set.
    settings->showSpectators = preset.showSpectators;
    return settings;
}

} // namespace tennis
