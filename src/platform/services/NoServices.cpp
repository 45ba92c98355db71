/*
 * Gives the game an object for each outside service when there is none behind it, so that callers
 * need no test for null. Questions are answered with false or an empty list, and commands return
 * without effect or notice. A login is the exception: it is answered by a failure on a later turn.
 * `makeNoServices` makes one object of each kind, and callers reach them through the base classes.
 */
#include "platform/core/Turn.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/Analytics.h"
#include "platform/services/GameService.h"
#include "platform/services/InstalledApps.h"
#include "platform/services/RatePrompt.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/Services.h"
#include "platform/services/SocialNetwork.h"

namespace platform {
namespace {

// The override is private, yet a call through `Analytics&` works, because access is checked
// against the static type.
class NoAnalytics final : public Analytics {
    void record(const std::string&, const AnalyticsEvent&) override {}
};

// No request is answered here, not even by a failure notice, so whoever would wait for one has to
// ask `isSupported` first. `describeAchievements` keeps the base class's empty body.
class NoGameService final : public GameService {
    [[nodiscard]] bool isSupported() const override { return false; }
    [[nodiscard]] bool isSignedIn() const override { return false; }
    void signIn() override {}
    void loadAchievements() override {}
    void unlockAchievement(const std::string&) override {}
    void submitScore(const std::string&, int) override {}
    void showAchievements() override {}
    void showLeaderboards(const std::optional<std::string>&) override {}
};

class NoSocialNetwork final : public SocialNetwork {
    [[nodiscard]] bool isSupported() const override { return false; }
    [[nodiscard]] bool isAvailable() const override { return false; }
    [[nodiscard]] bool isLoggedIn() const override { return false; }
    [[nodiscard]] bool isPermissionGranted(const std::string&) const override { return false; }
    /// A login is asked for without a test for support, and is waited for until it is answered.
    void logIn(const std::string&) override {
        // Posted instead of dispatched at once, so that no listener runs while the caller is still
        // inside `logIn`.
        Turn::post({this, [this] { onLoginFailed_Sig.dispatch(); }});
    }
    // The callback is dropped without being called, so nothing that must happen may hang on its
    // answer.
    void postPhoto(const std::string&, const Bitmap&, Callback<Outcome>) override {}
    void showRequestDialog(const Invitation&, Callback<Outcome>) override {}
};

class NoRewardedVideo final : public RewardedVideo {
    [[nodiscard]] bool isSupported() const override { return false; }
    [[nodiscard]] bool isAdAvailable() const override { return false; }
    void setBackButtonEnabled(bool) override {}
    void setSoundEnabled(bool) override {}
    void playRewardedAd() override {}
};

class NoRatePrompt final : public RatePrompt {
    [[nodiscard]] bool isSupported() const override { return false; }
    void create(const Config&) override {}
    [[nodiscard]] bool didRateCurrentVersion() const override { return false; }
    void countEvent() override {}
    void onLaunch() override {}
};

class NoInstalledApps final : public InstalledApps {
    [[nodiscard]] std::vector<std::string> applicationIDs() const override { return {}; }
    void install(const std::string&) override {}
};

class NoAdNetwork final : public AdNetwork {
    [[nodiscard]] bool isSupported() const override { return false; }
    void start(const std::string&) override {}
    void showBanner(const std::string&, const std::string&) override {}
    void removeBanner() override {}
    void setBannerVisible(bool) override {}
    void loadInterstitial(const std::string&) override {}
    // Stays false after `loadInterstitial` too, so a loop that waits for it would not end.
    [[nodiscard]] bool isInterstitialReady() const override { return false; }
    void showInterstitial() override {}
};

class NoInterstitialNetwork final : public InterstitialNetwork {
    void start(const std::string&) override {}
    void loadAd() override {}
};

} // namespace

ServiceBackEnd makeNoServices() {
    // Designated initializers have to keep the member order of `ServiceBackEnd`. A member left out
    // would be an empty `Ref`, which `Services` dereferences without a test.
    return {.analytics = make<NoAnalytics>(),
            .gameService = make<NoGameService>(),
            .socialNetwork = make<NoSocialNetwork>(),
            .rewardedVideo = make<NoRewardedVideo>(),
            .ratePrompt = make<NoRatePrompt>(),
            .installedApps = make<NoInstalledApps>(),
            .adNetwork = make<NoAdNetwork>(),
            .interstitialNetwork = make<NoInterstitialNetwork>()};
}

} // namespace platform
