#pragma once

#include "platform/runtime/Settings.h"
#include "ruze/screen/Screen.h"
#include "ruze/screen/ScreenManager.h"
#include "sport/gameData/Currency.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedServices.h"
#include "tennis/WobbetTennis.h"
#include "tennis/gameData/TennisUserData.h"
#include "tennis/gameSetup/TCup.h"

namespace support {

/// The real tennis application on the scripted services, at its main menu.
class WobbetTennisTest : public RuntimeTest {
protected:
    static constexpr const char* HUMAN = "pm28";

    /// Runs at every start, before the application is made.
    std::function<void()> beforeStart = [] {};

    void SetUp() override {
        start([this] {
            ScriptedServices::install();
            platform::Settings::set("analytics.propertyID", "test");
            beforeStart();
            return platform::make<tennis::WobbetTennis>();
        });
        awaitScreen("scr_menu");
    }

    void startAgain() {
        restart();
        awaitScreen("scr_menu");
    }
    void awaitScreen(const std::string& id) {
        const auto isReady = [&] {
            return screens() && !screens()->isChanging() && screens()->activeScreenName() == id;
        };
        ASSERT_TRUE(until(isReady, 300)) << "waiting for " << id;
    }
    void changeTo(const std::string& id) {
        screens()->changeScreenTo(id, platform::Value::map());
        awaitScreen(id);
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

    [[nodiscard]] static ruze::QelEngine& engine() { return ruze::QelEngine::instance(); }
    [[nodiscard]] static ruze::ScreenManager* screens() { return engine().screenManager(); }
    [[nodiscard]] static ScriptedServices& services() { return ScriptedServices::install(); }
    [[nodiscard]] static tennis::TennisUserData& userData() { return tennis::TennisUserData::current(); }
    [[nodiscard]] static int coins() { return sport::Currency::getInstance().coins(); }
};

} // namespace support
