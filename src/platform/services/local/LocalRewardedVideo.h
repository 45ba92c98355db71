#pragma once

#include "platform/services/RewardedVideo.h"

namespace platform {

class ClipView;

/// Plays a clip of the game's own in place of an advertisement. Its times are seconds.
class LocalRewardedVideo final : public RewardedVideo {
public:
    [[nodiscard]] bool isSupported() const override { return true; }
    [[nodiscard]] bool isAdAvailable() const override;
    void setBackButtonEnabled(bool enabled) override { backButtonEnabled_ = enabled; }
    void setSoundEnabled(bool enabled) override { soundEnabled_ = enabled; }
    void playRewardedAd() override;

private:
    void onClipEnded(double watched);

    Weak<ClipView> clip_;
    int clipsPlayed_ = 0;
    bool backButtonEnabled_ = true;
    bool soundEnabled_ = true;
};

} // namespace platform
