#pragma once

#include "sport/level/LevelSettings.h"
#include "sport/objects/QelPlayer.h"
#include "support/SportTest.h"
#include "team/gameSetup/TeamPresets.h"
#include "team/level/Level.h"

namespace support {

/// A SportTest with the teams, which starts team-sport matches and stages their rallies.
class TeamMatchTest : public SportTest {
protected:
    using LevelSettings = sport::LevelSettings;

    void prepareGame() override {
        SportTest::prepareGame();
        team::TeamPresets::initTeams();
    }

    /// Both sides are on keys, so nobody moves unless the test says so.
    [[nodiscard]] static platform::Ref<LevelSettings> onKeys(const char* matchType = LevelSettings::MATCH_CUP_GROUP,
                                                             int matchTime = 90) {
        const auto settings = LevelSettings::getLevelSettings(matchType, 0, LevelSettings::CONTROLS_WASD);
        settings->matchTime = matchTime;
        return settings;
    }

    template <class T = team::Level>
    T& play(const platform::Ref<LevelSettings>& settings = onKeys()) {
        T& started = showLevel<T>(settings, "pf13", "pm24");
        level_ = &started;
        return started;
    }

    [[nodiscard]] team::Level& level() const { return *level_; }
    [[nodiscard]] team::Ball& ball() const { return *level_->ball(); }
    [[nodiscard]] sport::QelPlayer& player1() const { return *level_->player_1(); }
    [[nodiscard]] sport::QelPlayer& player2() const { return *level_->player_2(); }
    [[nodiscard]] double netX() const { return platform::half(level_->levelWidth()); }
    [[nodiscard]] std::pair<int, int> score() const { return {level_->player_1Score(), level_->player_2Score()}; }

    /// Advances to the next rally's kick-up.
    void awaitKickUp() {
        ASSERT_TRUE(until([this] { return !player1().controlsEnabled(); }));
        ASSERT_TRUE(until([this] { return player1().controlsEnabled(); }));
    }
    /// Advances until the score changes.
    void awaitPoint() {
        const auto before = score();
        ASSERT_TRUE(until([&] { return score() != before; }));
    }
    /// Hangs the ball beside a figure, which strikes it at the press of its key.
    void strike(sport::QelPlayer& player) {
        ball().setPosition(player.position() + platform::Point{player.isLeftSide() ? 25.0 : -25.0, -20});
        ball().setVelocity({});
        key(player.isLeftSide() ? "S" : "Down");
    }
    /// Bounces the ball once on the floor, that far right of the net.
    void dropBallAt(double offset) {
        ball().setPosition({netX() + offset, level().groundY() - 25.0});
        ball().setVelocity({0, 200});
        frames(8);
    }
    template <class T>
    [[nodiscard]] T* window() const {
        return dynamic_cast<T*>(topWindow());
    }

private:
    platform::Weak<team::Level> level_;
};

} // namespace support
