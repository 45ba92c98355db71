#pragma once

#include "support/SportTest.h"
#include "tennis/gameData/TennisUserData.h"
#include "tennis/gameSetup/RacketPresets.h"

namespace support {

/// A SportTest with the tennis game's user data and rackets.
class TennisTest : public SportTest {
protected:
    platform::Ref<sport::UserData> createUserData() override {
        return platform::make<tennis::TennisUserData>("KRV", "default");
    }

    void prepareGame() override {
        SportTest::prepareGame();
        tennis::RacketPresets::initRackets();
    }
};

} // namespace support
