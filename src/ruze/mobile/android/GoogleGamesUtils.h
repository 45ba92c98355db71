#pragma once

#include "platform/services/GameService.h"
#include "ruze/Prelude.h"

namespace ruze {

class AchievementManager;
class Button;
class IAchievement;

/// Mirrors the game's achievements to the online achievement service, and opens that service's views.
///
/// An operation answers false, and signals its failure at once, unless the service is supported and the player has
/// signed in. Otherwise it answers true, and the outcome arrives on a later turn.
class GoogleGamesUtils final : public Object {
public:
    /// Success, and with it the service's list; null after a failure.
    using ListSignal = Signal<bool, const platform::OnlineAchievements*>;

    [[nodiscard]] static GoogleGamesUtils& getInstance();

    /// Throws `Error` while another instance exists. The number of attempts is not limited.
    explicit GoogleGamesUtils(int maxSignInAttempts = 0);

    Signal<bool> onSignInResult_Sig;
    ListSignal onSyncToGoogleResult_Sig;
    ListSignal onAchievementLoadResult_Sig;
    /// Success and the online id.
    Signal<bool, const std::string&> onAchievementUnlockResult_Sig;
    /// Success, the leaderboard's id and the score.
    Signal<bool, const std::string&, int> onSubmitScoreResult_Sig;

    /// A new button without textures whose release signs in; null when the service is not supported.
    [[nodiscard]] Ref<Button> getSignInButton();
    /// The result comes at once when the service is not supported, or the player has signed in already.
    void signIn();

    /// From now on the manager's unlocks are mirrored.
    void linkAchievementManager(AchievementManager* manager);
    /// Answers whether the unlock was sent; one without an online id is not.
    bool onAchUnlocked(IAchievement& achievement);
    bool unlockAchievement(const std::string& androidID);
    /// Sends the unlocks that the service is missing. Nothing comes back the other way.
    bool syncAchievementsToGoogle();
    bool loadAchievements();
    bool submitScore(const std::string& leaderboardID, int score);

    bool displayAchievements();
    /// Without an id, all of the game's boards.
    bool displayLeaderBoards(const std::optional<std::string>& leaderboardID = {});

private:
    [[nodiscard]] bool connected() const;
    void listenToService();
    void finishSync(bool loaded, const platform::OnlineAchievements* achievements);

    Signal<> onSignedOut_Sig;
    Signal<> onViewClosed_Sig;
    Ref<platform::GameService> service_;
    Weak<AchievementManager> manager_;
};

} // namespace ruze
