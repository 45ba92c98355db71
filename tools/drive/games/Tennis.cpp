/*
 * Registers the tennis application under "tennis" and serves two kinds of match with one
 * description and one bot each.
 */
#include "drive/games/FramedGame.h"
#include "drive/games/Games.h"
#include "drive/games/TeamMatch.h"
#include "drive/games/TennisMatch.h"
#include "tennis/WobbetTennis.h"

namespace drive {
namespace {

class TennisGame final : public FramedGame {
public:
    platform::Ref<platform::Object> createApplication() override { return platform::make<tennis::WobbetTennis>(); }

    /// A match between two devices is a team-sport match.
    void describeMatch(const platform::Value& state) const override {
        // A false answer has set nothing, so the team description starts on an untouched state.
        if (describeTennisMatch(state))
            state.set("bot", bot_.tally().toValue());
        else
            describeTeamMatch(state);
    }

    void playBot(Driver& driver, BotMode mode) override {
        // Both bots run on each call, because one whose match is not running must still release
        // the keys it holds.
        bot_.play(driver, mode);
        teamBot_.play(driver, mode);
    }

private:
    TennisBot bot_;
    TeamBot teamBot_;
};

const GameEntry entry("tennis", []() -> std::unique_ptr<Game> { return std::make_unique<TennisGame>(); });

} // namespace
} // namespace drive
