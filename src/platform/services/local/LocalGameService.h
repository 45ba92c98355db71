#pragma once

#include "platform/core/Value.h"
#include "platform/services/GameService.h"

namespace platform {

class LocalStore;
class ServiceView;

/// Keeps unlocks and each leaderboard's best score in the save file. A sign-in lasts until the game ends.
class LocalGameService final : public GameService {
public:
    LocalGameService();

    [[nodiscard]] bool isSupported() const override { return true; }
    [[nodiscard]] bool isSignedIn() const override { return signedIn_; }
    void signIn() override;

    void describeAchievements(const OnlineAchievements& achievements) override { described_ = achievements; }
    void loadAchievements() override;
    /// Fails for an id that was not described.
    void unlockAchievement(const std::string& id) override;
    void submitScore(const std::string& leaderboardID, int score) override;

    void showAchievements() override;
    void showLeaderboards(const std::optional<std::string>& leaderboardID) override;

private:
    void onSignInConfirmed();
    /// The described achievements in their saved states.
    [[nodiscard]] OnlineAchievements achievements() const;

    Ref<LocalStore> unlocks_;
    Ref<LocalStore> scores_;
    OnlineAchievements described_;
    Weak<ServiceView> view_;
    bool signedIn_ = false;
};

} // namespace platform
