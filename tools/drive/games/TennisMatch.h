#pragma once

#include "drive/Game.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace tennis {
class TennisLevel;
class TennisQelPlayer;
} // namespace tennis

// A tennis match as `drive` sees and plays it.
namespace drive {

/// What the bot has seen of the matches it played since `drive` started.
struct TennisTally {
    int points = 0;
    /// Serves and returns.
    int hits = 0;
    /// Updates from the start of a point to its call, of points, lets and faults alike.
    int playFrames = 0;
    int aces = 0;
    int lets = 0;
    int faults = 0;
    int doubleFaults = 0;
    int outs = 0;
    /// Points in which no call came after a long time.
    int hangs = 0;
    /// On the floor, during play.
    int bounces = 0;
    /// Those after which the state went on as if the ball had not landed.
    int unjudged = 0;
    int matches = 0;
    /// Of the human sides.
    int matchesWon = 0;
    /// By effect type.
    std::map<int, int> powerUps;

    [[nodiscard]] platform::Value toValue() const;
};

/// Sets "gameState", "ball", "players" (with their points in the game, games in the set and sets) and "matchEnded".
/// Answers false, and sets nothing, while no such match is running.
bool describeTennisMatch(const platform::Value& state);

/// Plays every side that listens to keys, and dismisses the bonus and pause windows between games; idle, it only
/// serves, at the first chance. It leaves the after-match window to the script. While the mode is not `OFF` it keeps a
/// `TennisTally`.
class TennisBot {
public:
    /// Lets go of its keys while no such match is running.
    void play(Driver& driver, BotMode mode);
    [[nodiscard]] const TennisTally& tally() const { return tally_; }

private:
    using KeyNames = std::set<std::string>;

    /// What the previous update left, to tell what happened in between.
    struct Seen {
        int gameState = -1;
        int points = 0;
        std::map<std::string, int> bubbles;
        std::optional<int> powerUp;
        bool matchEnded = false;
        double ballY = 0;
        double ballVY = 0;
    };

    void observe(const tennis::TennisLevel& level);
    [[nodiscard]] static Seen look(const tennis::TennisLevel& level);
    /// Counts what happened between the two updates.
    void compare(const tennis::TennisLevel& level, const Seen& before, const Seen& now);
    /// True for a serve or a return between the two states.
    bool countHits(int before, int state);
    void countCalls(const Seen& before, const Seen& now);
    /// Points played, power-ups collected and matches ended.
    void countOutcomes(const tennis::TennisLevel& level, const Seen& before, const Seen& now);
    /// Counts a bounce that left the state as it was for too long.
    void awaitJudgement(int state);
    void forgetPoint();
    /// `before` is the state before the update in which the ball landed.
    void countBounce(const tennis::TennisLevel& level, double ballX, int before);
    void playSide(const tennis::TennisLevel& level, const tennis::TennisQelPlayer& player, KeyNames& keys) const;
    /// True when a stroke now sends the ball well into the other court, or is the last chance to return it at all.
    [[nodiscard]] bool worthStriking(const tennis::TennisLevel& level, const tennis::TennisQelPlayer& player,
                                     bool serving) const;
    /// Where the side waits: behind the ball's landing place while returning it, at home otherwise.
    [[nodiscard]] double waitingPlace(const tennis::TennisLevel& level, const tennis::TennisQelPlayer& player,
                                      bool returning) const;
    /// Tosses and hits the serve at the first chance, and does nothing else.
    void serveBlindly(const tennis::TennisLevel& level, const tennis::TennisQelPlayer& player, KeyNames& keys) const;
    void dismissWindow(Driver& driver);
    void hold(Driver& driver, KeyNames keys);

    KeyNames held_;
    std::optional<Seen> seen_;
    TennisTally tally_;
    int pointFrames_ = 0;
    bool returned_ = false;
    int rallyHits_ = 0;
    /// By side: bounces in that court since the last hit.
    std::array<int, 2> bounces_{};
    /// The state that a bounce should have changed, and the updates left to see it changed.
    std::optional<int> pendingJudgement_;
    int judgementFrames_ = 0;
};

} // namespace drive
