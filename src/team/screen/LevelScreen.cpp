/*
 * Hosts a cup match and links its end to the cup's progress. createLevel builds the level from the
 * screen's parameters and listens for its end; the handler then records the score and asks for the
 * results screen.
 */
#include "team/screen/LevelScreen.h"

#include "sport/gameSetup/PlayerPresets.h"
#include "sport/level/LevelSettings.h"
#include "sport/screen/ScreenID.h"
#include "team/gameSetup/CupProgress.h"
#include "team/level/Level.h"
#include "team/screen/ResultsScreen.h"

namespace team {

using sport::LevelSettings;
using sport::ScreenID;

void LevelScreen::construct() {
    ALevelScreen::construct();
    deactivateScreen();
    hideScreen();
}

Ref<ruze::ALevel> LevelScreen::createLevel(const Value& params) {
    // Settings of another type or none at all fall back to the default ones.
    Ref<LevelSettings> settings = params[ScreenID::SETTINGS_KEY].object<LevelSettings>();
    if (!settings) settings = LevelSettings::getLevelSettings();
    const auto level = make<Level>(this, settings, params["player1preset"].textOr(sport::PlayerPresets::DEFAULT),
                                   params["player2preset"].textOr(sport::PlayerPresets::DEFAULT));
    level->onCupMatchPlayed_Sig.add(this, &LevelScreen::onCupMatchPlayed);
    return level;
}

// The user plays player 2, on the right.
void LevelScreen::onCupMatchPlayed(int player1Score, int player2Score) {
    // The user's score goes first, so a match that ends 2 to 5 is recorded as 5 to 2. Recording
    // comes before the request for the results screen.
    CupProgress::recordMatch(player2Score, player1Score);
    sport::requestScreen(*this, ResultsScreen::RESULTS_SCREEN);
}

} // namespace team
