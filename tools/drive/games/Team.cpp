/*
 * Registers the team-sport application under "team" and passes its description and bot play on to
 * the shared match code. The bot lives as long as the game object, so its held keys carry over
 * between calls.
 */
#include "drive/games/FramedGame.h"
#include "drive/games/Games.h"
#include "drive/games/TeamMatch.h"
#include "team/TeamSport.h"

namespace drive {
namespace {

class TeamGame final : public FramedGame {
public:
    platform::Ref<platform::Object> createApplication() override { return platform::make<team::TeamSport>(); }
    void describeMatch(const platform::Value& state) const override { describeTeamMatch(state); }
    void playBot(Driver& driver, BotMode mode) override { bot_.play(driver, mode); }

private:
    TeamBot bot_;
};

const GameEntry entry("team", []() -> std::unique_ptr<Game> { return std::make_unique<TeamGame>(); });

} // namespace
} // namespace drive
