#pragma once

#include "ruze/Game.h"
#include "ruze/unlockables/AchievementManager.h"
#include "sport/assets/Assets.h"
#include "sport/gameData/UserData.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "support/GameTest.h"

namespace support {

/// A GameTest with what the sport layer expects of its application: every sound, user data, the roster and an
/// achievement manager. It is all in this header, so that the tests of the lower layers link without that layer.
class SportTest : public GameTest {
protected:
    [[nodiscard]] virtual platform::Ref<sport::UserData> createUserData() {
        return platform::make<sport::UserData>("KRV", "default");
    }

    platform::Ref<ruze::AAssets> createAssets() override { return platform::make<sport::Assets>(); }

    void prepareGame() override {
        ruze::Game::setUserData(createUserData());
        sport::PlayerPresets::initPlayers();
        ruze::Game::setAchievementsManager(platform::make<ruze::AchievementManager>());
    }
};

} // namespace support
