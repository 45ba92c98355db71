#pragma once

#include "ruze/screen/Screen.h"
#include "sport/gameData/Currency.h"
#include "support/ScreensTest.h"
#include "tennis/WobbetTennis.h"
#include "tennis/gameData/TennisUserData.h"
#include "tennis/gameSetup/TCup.h"

namespace support {

/// The real tennis application on the scripted services, at its main menu.
class WobbetTennisTest : public ScreensTest {
protected:
    static constexpr const char* HUMAN = "pm28";

    /// Runs at every start, before the application is made.
    std::function<void()> beforeStart = [] {};

    WobbetTennisTest() : ScreensTest(300) {}

    void SetUp() override {
        startAtMenu([this] {
            beforeStart();
            return platform::make<tennis::WobbetTennis>();
        });
    }

    /// Starts a cup and plays it on paper: each character is a match that the human wins ('W') or loses.
    static void playCup(std::string_view results) {
        using tennis::PlayerIdx;
        tennis::TCup::deleteCurrentCup();
        const auto cup = platform::make<tennis::TCup>();
        auto players = tennis::TCup::pickRandomPlayers("MALE", 7, HUMAN);
        players.insert(players.begin(), HUMAN);
        cup->initializeCup(tennis::TCup::CUP_8_PLAYERS, 2, 6, players, HUMAN, "player_racket");
        tennis::TCup::setCurrentCup(cup);
        for (const char result : results) {
            cup->currentMatch()->completeBySurrender(result == 'W' ? PlayerIdx::PLAYER1 : PlayerIdx::PLAYER2);
            cup->updateDataAfterMatch();
        }
    }

    [[nodiscard]] static tennis::TennisUserData& userData() { return tennis::TennisUserData::current(); }
    [[nodiscard]] static int coins() { return sport::Currency::getInstance().coins(); }
};

} // namespace support
