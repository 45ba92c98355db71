#pragma once

#include "platform/core/Signal.h"

#include <string>
#include <vector>

namespace platform {

/// Plays the videos that the player may watch for a reward.
class RewardedVideo : public Object {
public:
    Signal<> onStarted_Sig;
    Signal<> onFinished_Sig;
    /// The last notice of a video: the time watched and the video's length, in one unit.
    Signal<double, double> onViewed_Sig;

    [[nodiscard]] virtual bool isSupported() const = 0;
    /// Names the game's accounts, one for each mobile platform, for a service that has accounts.
    virtual void create(const std::vector<std::string>& /*applicationIDs*/) {}

    [[nodiscard]] virtual bool isAdAvailable() const = 0;
    /// Whether the back key breaks a video off.
    virtual void setBackButtonEnabled(bool enabled) = 0;
    virtual void setSoundEnabled(bool enabled) = 0;
    virtual void playRewardedAd() = 0;
};

} // namespace platform
