#include "drive/Driver.h"
#include "drive/games/FramedGame.h"
#include "drive/games/Games.h"
#include "drive/games/TennisMatch.h"
#include "tennis/WobbetTennis.h"
#include "tennis/window/BonusWindow.h"

namespace drive {
namespace {

/// The picture on the button that closes the offer between games.
constexpr const char* CONTINUE_ICON = "btn_ico_play";

class TennisGame final : public FramedGame {
public:
    platform::Ref<platform::Object> createApplication() override { return platform::make<tennis::WobbetTennis>(); }
    void describeMatch(const platform::Value& state) const override { describeTennisMatch(state); }

    void playBot(Driver& driver, BotMode mode) override {
        bot_.play(driver, mode);
        if (mode != BotMode::OFF && dynamic_cast<tennis::BonusWindow*>(topWindow()) &&
            driver.showsTexture(CONTINUE_ICON))
            driver.tap(CONTINUE_ICON, -1);
    }

private:
    TennisBot bot_;
};

const GameEntry entry("tennis", []() -> std::unique_ptr<Game> { return std::make_unique<TennisGame>(); });

} // namespace
} // namespace drive
