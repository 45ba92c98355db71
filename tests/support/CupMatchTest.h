#pragma once

#include "platform/core/Value.h"
#include "ruze/screen/ALevelScreen.h"
#include "support/ScriptedServices.h"
#include "support/TennisTest.h"
#include "tennis/gameSetup/TCup.h"
#include "tennis/level/TennisLevel.h"
#include "tennis/level/TennisLevelSettings.h"
#include "tennis/screen/TennisLevelScreen.h"

namespace support {

/// A TennisTest on the scripted services that plays the first match of a new cup.
class CupMatchTest : public TennisTest {
protected:
    void prepareGame() override {
        ScriptedServices::install();
        TennisTest::prepareGame();
    }

    /// A new cup of eight, with pm28 the human, at the level of its first match.
    tennis::TennisLevel& enterCupMatch() {
        using tennis::TCup;
        TCup::deleteCurrentCup();
        const auto cup = platform::make<TCup>();
        cup->initializeCup(TCup::CUP_8_PLAYERS, 2, 6, {"pm28", "pm01", "pm02", "pm03", "pm04", "pm05", "pm06", "pm07"},
                           "pm28", "player_racket");
        TCup::setCurrentCup(cup);
        screens().registerPersistentScreen("scr_level", platform::make<tennis::TennisLevelScreen>());
        screens().changeScreenTo(
            "scr_level",
            platform::Value::map(
                {{"settings", tennis::TennisLevelSettings::getLevelSettingsForMatch(cup->currentMatch())}}));
        finishScreenChange();
        return dynamic_cast<tennis::TennisLevel&>(*dynamic_cast<ruze::ALevelScreen&>(currentScreen()).currentLevel());
    }
};

} // namespace support
