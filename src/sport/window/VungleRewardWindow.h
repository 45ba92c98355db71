#pragma once

#include "ruze/window/ExternalWindow.h"
#include "sport/Prelude.h"

#include <vector>

namespace platform {
class SoundGroup;
} // namespace platform

namespace sport {

/// Plays one rewarded video while the game is silent, and tells whether it was watched. The opener pays the reward.
class VungleRewardWindow final : public ruze::ExternalWindow {
public:
    static constexpr const char* VUNGLE_REWARD_WINDOW = "VUNGLE_REWARD_WND";
    /// The two parameters, which are only passed on.
    static constexpr const char* CURRENCY = "currency";
    static constexpr const char* REWARD = "reward";

    using ExternalWindow::ExternalWindow;

    /// Ask before opening: with no video ready, the window shows only its barrier until the back key closes it.
    [[nodiscard]] static bool adIsAvailable();

    /// Success, currency and amount; at most once, before the window asks to be closed. A success that lacks either
    /// parameter is (true, "missing", 0), and a failure is (false, "error", -1).
    Signal<bool, const std::string&, int> receivedReward_Sig;

    /// Signals the success.
    void rewardEarned();
    bool onClose() override;

private:
    void initialize() override;
    void onDispose() override;
    void playVideo();
    void onViewed(double watched, double length);
    void report(bool success, const std::string& currency, int amount);
    void muteGame();
    void restoreSound();

    /// The groups that were audible when the window opened.
    std::vector<Weak<platform::SoundGroup>> mutedGroups_;
    bool reported_ = false;
};

} // namespace sport
