#pragma once

#include "platform/runtime/Settings.h"
#include "ruze/QelEngine.h"
#include "ruze/screen/ScreenManager.h"
#include "sport/gameData/Currency.h"
#include "sport/gameData/UserData.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedServices.h"
#include "team/TeamSport.h"
#include "team/gameSetup/Cup.h"
#include "team/gameSetup/CupProgress.h"
#include "team/gameSetup/TeamPresets.h"

#include <string_view>

namespace support {

/// The team-sport application on the scripted services, at its main menu.
class TeamSportTest : public RuntimeTest {
protected:
    void SetUp() override {
        start([] {
            ScriptedServices::install();
            platform::Settings::set("analytics.propertyID", "test");
            return platform::make<team::TeamSport>();
        });
        awaitScreen("scr_menu");
    }

    /// Closes the game and starts it again on the same saves.
    void startAgain() {
        restart();
        awaitScreen("scr_menu");
    }
    void awaitScreen(const std::string& id) {
        const auto isReady = [&] {
            return screens() && !screens()->isChanging() && screens()->activeScreenName() == id;
        };
        ASSERT_TRUE(until(isReady, 600)) << "waiting for " << id;
    }
    void changeTo(const std::string& id, const platform::Value& params = platform::Value::map()) {
        screens()->changeScreenTo(id, params);
        awaitScreen(id);
    }

    /// A new cup for the team, with its first player, and no match played.
    static void startCup(const std::string& teamID) {
        team::Cup::chooseTeam(teamID);
        team::Cup::setCurrentPlayerID(team::TeamPresets::getTeam(teamID)->players.front());
        team::CupProgress::restart();
    }
    /// Plays the user's next matches on paper, one character each: 'W' won 3 : 0, 'L' lost 0 : 3, 'D' drawn 1 : 1.
    static void playMatches(std::string_view results) {
        for (const char result : results) {
            const int user = result == 'W' ? 3 : result == 'D' ? 1 : 0;
            const int opponent = result == 'L' ? 3 : result == 'D' ? 1 : 0;
            team::CupProgress::recordMatch(user, opponent);
        }
    }

    [[nodiscard]] static ruze::QelEngine& engine() { return ruze::QelEngine::instance(); }
    [[nodiscard]] static ruze::ScreenManager* screens() { return engine().screenManager(); }
    [[nodiscard]] static ScriptedServices& services() { return ScriptedServices::install(); }
    [[nodiscard]] static sport::Currency& wallet() { return sport::Currency::getInstance(); }
    [[nodiscard]] static ruze::DataStorage& perCupStats() { return sport::UserData::current().perCupStats(); }
};

} // namespace support
