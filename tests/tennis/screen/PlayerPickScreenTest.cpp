#include "support/WobbetTennisTest.h"
#include "tennis/screen/TennisPlayerPickScreen.h"

namespace tennis {
namespace {

/// The way from the gender choice to a pick, or back, with time to spare.
constexpr int WAY_FRAMES = 100;

class PlayerPickScreen : public support::WobbetTennisTest {
protected:
    void SetUp() override {
        WobbetTennisTest::SetUp();
        tap("btn_ico_play");
        awaitScreen("P_P_SCR");
        screen_ = &dynamic_cast<TennisPlayerPickScreen&>(*screens()->activeScreen());
    }
    /// It lives as long as the application.
    [[nodiscard]] TennisPlayerPickScreen& screen() const { return *screen_; }

private:
    TennisPlayerPickScreen* screen_ = nullptr;
};

TEST_F(PlayerPickScreen, AGenderButtonLetGoAfterTheScreenWasLeftDoesNothing) {
    const Point gentlemen = locate("btn_gentlemen");
    press(gentlemen);
    key("Escape");
    awaitScreen("scr_menu");
    release();
    frames(WAY_FRAMES);
    EXPECT_EQ(screen().state(), TennisPlayerPickScreen::PICK_GROUP);
}

} // namespace
} // namespace tennis
