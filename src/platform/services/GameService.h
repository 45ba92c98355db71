#pragma once

#include "platform/core/Signal.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// An achievement as the service has it on record.
struct OnlineAchievement {
    enum class Type { STANDARD = 0, INCREMENTAL = 1 };
    enum class State { UNLOCKED = 0, REVEALED = 1, HIDDEN = 2 };

    std::string id;
    Type type = Type::STANDARD;
    State state = State::REVEALED;
    std::string title{};
    std::string description{};
};

using OnlineAchievements = std::vector<OnlineAchievement>;

/// Keeps achievements and leaderboards for a player who has signed in, and shows them in views of its own.
/// Every request is answered by a notice on a later turn.
class GameService : public Object {
public:
    Signal<> onSignInSucceeded_Sig;
    Signal<> onSignInFailed_Sig;
    Signal<> onSignedOut_Sig;
    /// These two carry the achievement's id.
    Signal<const std::string&> onUnlockSucceeded_Sig;
    Signal<const std::string&> onUnlockFailed_Sig;
    /// These two carry the leaderboard's id and the score.
    Signal<const std::string&, int> onScoreSubmitted_Sig;
    Signal<const std::string&, int> onScoreSubmitFailed_Sig;
    Signal<const OnlineAchievements&> onAchievementsLoaded_Sig;
    Signal<> onAchievementsLoadFailed_Sig;
    Signal<> onAchievementsViewDismissed_Sig;
    Signal<> onLeaderboardViewDismissed_Sig;

    [[nodiscard]] virtual bool isSupported() const = 0;
    [[nodiscard]] virtual bool isSignedIn() const = 0;
    virtual void signIn() = 0;

    /// Says which achievements the game has, for a service that has no list of its own.
    virtual void describeAchievements(const OnlineAchievements& /*achievements*/) {}
    virtual void loadAchievements() = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void submitScore(const std::string& leaderboardID, int score) = 0;

    virtual void showAchievements() = 0;
    /// Without an id, all of the game's boards.
    virtual void showLeaderboards(const std::optional<std::string>& leaderboardID) = 0;
};

} // namespace platform
