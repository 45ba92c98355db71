#pragma once

#include "sport/gameData/Currency.h"
#include "sport/gameData/UserData.h"
#include "support/ScreensTest.h"
#include "team/TeamSport.h"
#include "team/gameSetup/Cup.h"
#include "team/gameSetup/CupProgress.h"
#include "team/gameSetup/TeamPresets.h"

#include <string_view>

namespace support {

/// The team-sport application on the scripted services, at its main menu.
class TeamSportTest : public ScreensTest {
protected:
    TeamSportTest() : ScreensTest(600) {}

    void SetUp() override {
        startAtMenu([] { return platform::make<team::TeamSport>(); });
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

    [[nodiscard]] static sport::Currency& wallet() { return sport::Currency::getInstance(); }
    [[nodiscard]] static ruze::DataStorage& perCupStats() { return sport::UserData::current().perCupStats(); }
};

} // namespace support
