/*
 * Stands in for the platform's services with objects whose public fields a test reads and sets.
 * Calls from the game add to lists, raise counters or store values, and queries return the current
 * fields. Asking to sign in or log in leaves those fields alone until the test accepts, which
 * updates them and notifies the listeners. ScriptedServices holds one of each, and install() must
 * run before the application looks them up.
 */
#pragma once

#include "platform/render/Bitmap.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/Analytics.h"
#include "platform/services/GameService.h"
#include "platform/services/InstalledApps.h"
#include "platform/services/RatePrompt.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/ServiceError.h"
#include "platform/services/SocialNetwork.h"

namespace support {

// The back end for tests. Each service writes down what it is asked and answers nothing by itself: a test answers when
// and as often as it likes, by dispatching the service's notices or calling the answers that were left with it.

struct ScriptedAnalytics final : platform::Analytics {
    std::vector<platform::AnalyticsEvent> events;
    // Overwritten by each record, whereas events accumulate, so just the latest event's property
    // can be checked.
    std::string lastPropertyID;

    void record(const std::string& propertyID, const platform::AnalyticsEvent& event) override {
        lastPropertyID = propertyID;
        events.push_back(event);
    }
};

struct ScriptedGameService final : platform::GameService {
    bool supported = true;
    bool signedIn = false;
    /// Such as "signIn", "load", "unlock ID", "score ID 7", "achievements" and "leaderboard ID".
    std::vector<std::string> requests;

    // The flag is set before the notice goes out, so a listener that asks isSignedIn() already
    // gets true. No earlier signIn request is needed, which lets a test play a sign-in that the
    // game did not ask for.
    void acceptSignIn() {
        signedIn = true;
        onSignInSucceeded_Sig.dispatch();
    }

    [[nodiscard]] bool isSupported() const override { return supported; }
    [[nodiscard]] bool isSignedIn() const override { return signedIn; }
    void signIn() override { requests.emplace_back("signIn"); }
    void loadAchievements() override { requests.emplace_back("load"); }
    void unlockAchievement(const std::string& id) override { requests.push_back("unlock " + id); }
    void submitScore(const std::string& id, int score) override {
        requests.push_back("score " + id + " " + std::to_string(score));
    }
    void showAchievements() override { requests.emplace_back("achievements"); }
    // A call without an ID is written as "leaderboard all".
    void showLeaderboards(const std::optional<std::string>& id) override {
        requests.push_back("leaderboard " + id.value_or("all"));
    }
};

struct ScriptedSocialNetwork final : platform::SocialNetwork {
    struct Post {
        std::string message;
        platform::Bitmap photo;
        // Held until the test calls it, so a test can look at the game while the post is still
        // pending, and then choose the outcome.
        platform::Callback<Outcome> answer;
    };
    struct Dialog {
        Invitation invitation;
        platform::Callback<Outcome> answer;
    };

    bool supported = true;
    bool available = true;
    bool loggedIn = false;
    bool permissionGranted = false;
    /// The permission of each login that was asked for.
    std::vector<std::string> logins;
    std::vector<Post> posts;
    std::vector<Dialog> dialogs;

    // Grants the login and the permission together, before the notice. For a login whose
    // permission was refused, set loggedIn alone and dispatch the notice by hand.
    void acceptLogin() {
        loggedIn = permissionGranted = true;
        onLoggedIn_Sig.dispatch();
    }

    [[nodiscard]] bool isSupported() const override { return supported; }
    // Being unsupported wins: with supported false, the answer is false even while available is
    // still true.
    [[nodiscard]] bool isAvailable() const override { return supported && available; }
    [[nodiscard]] bool isLoggedIn() const override { return loggedIn; }
    // One flag answers for whatever permission is named, so a test cannot grant one and refuse
    // another at the same time.
    [[nodiscard]] bool isPermissionGranted(const std::string&) const override { return permissionGranted; }
    void logIn(const std::string& permission) override { logins.push_back(permission); }
    void postPhoto(const std::string& message, const platform::Bitmap& photo,
                   platform::Callback<Outcome> answer) override {
        posts.push_back({message, photo, std::move(answer)});
    }
    void showRequestDialog(const Invitation& invitation, platform::Callback<Outcome> answer) override {
        dialogs.push_back({invitation, std::move(answer)});
    }
};

struct ScriptedRewardedVideo final : platform::RewardedVideo {
    bool supported = true;
    bool ready = true;
    bool backButtonEnabled = true;
    bool soundEnabled = true;
    int plays = 0;

    /// Ends a video of ten seconds.
    void finish(double secondsWatched = 10) { onViewed_Sig.dispatch(secondsWatched, 10); }

    [[nodiscard]] bool isSupported() const override { return supported; }
    [[nodiscard]] bool isAdAvailable() const override { return ready; }
    void setBackButtonEnabled(bool enabled) override { backButtonEnabled = enabled; }
    void setSoundEnabled(bool enabled) override { soundEnabled = enabled; }
    // Only counts: ready stays true and no notice is sent. The video lasts until the test calls
    // finish(); finish(4), for example, reports 4 of 10 seconds watched.
    void playRewardedAd() override { ++plays; }
};

struct ScriptedRatePrompt final : platform::RatePrompt {
    bool supported = true;
    bool rated = false;
    /// Thrown by a launch.
    std::optional<platform::ServiceError> failure;
    // Empty until create() is called, which tells a prompt that was not set up from one set up
    // with default values. A later call replaces the earlier one.
    std::optional<Config> config;
    int launches = 0;

    [[nodiscard]] bool isSupported() const override { return supported; }
    void create(const Config& given) override { config = given; }
    [[nodiscard]] bool didRateCurrentVersion() const override { return rated; }
    void countEvent() override {}
    void onLaunch() override {
        // Counted before the throw, so a failing launch shows up too. The failure stays set, and
        // later launches throw as well until the test clears it.
        ++launches;
        if (failure) throw platform::ServiceError(*failure);
    }
};

struct ScriptedInstalledApps final : platform::InstalledApps {
    std::vector<std::string> installed;
    std::vector<std::string> installRequests;

    [[nodiscard]] std::vector<std::string> applicationIDs() const override { return installed; }
    // Does not touch the installed list. A test that wants the application to appear afterwards
    // must add it there itself.
    void install(const std::string& applicationID) override { installRequests.push_back(applicationID); }
};

struct ScriptedAdNetwork final : platform::AdNetwork {
    bool supported = true;
    bool interstitialReady = false;
    /// Such as "start CODE", "load CODE", "show" and "banner BOTTOM CENTER".
    std::vector<std::string> requests;
    /// None without a banner; changing one that is not there throws.
    std::optional<bool> bannerVisible;

    [[nodiscard]] bool isSupported() const override { return supported; }
    void start(const std::string& bannerCode) override { requests.push_back("start " + bannerCode); }
    void showBanner(const std::string& vertical, const std::string& horizontal) override {
        requests.push_back("banner " + vertical + " " + horizontal);
        bannerVisible = true;
    }
    void removeBanner() override {
        // Goes through the setter first so that removing a missing banner throws the same error as
        // hiding one. The reset then turns "hidden" (false) into "no banner" (empty).
        setBannerVisible(false);
        bannerVisible.reset();
    }
    void setBannerVisible(bool visible) override {
        if (!bannerVisible) throw platform::ServiceError(1, "There is no banner");
        bannerVisible = visible;
    }
    // Leaves interstitialReady as it is; the test sets it when the load should count as complete.
    void loadInterstitial(const std::string& code) override { requests.push_back("load " + code); }
    [[nodiscard]] bool isInterstitialReady() const override { return interstitialReady; }
    void showInterstitial() override {
        requests.emplace_back("show");
        // An interstitial is used up by showing it, so the game has to see readiness again before
        // the next one.
        interstitialReady = false;
    }
};

struct ScriptedInterstitialNetwork final : platform::InterstitialNetwork {
    std::string interstitialID;
    int loads = 0;

    void start(const std::string& id) override { interstitialID = id; }
    void loadAd() override { ++loads; }
};

struct ScriptedServices {
    /// Makes the scripted services the application's, until the class state is reset: a restart needs another call.
    /// Calling it again before that answers the same ones.
    static ScriptedServices& install();

    // The services are created along with this struct, so a set built after a class state reset
    // starts with empty lists and default flags. References to the older set no longer show what
    // the game does.
    platform::Ref<ScriptedAnalytics> analytics = platform::make<ScriptedAnalytics>();
    platform::Ref<ScriptedGameService> gameService = platform::make<ScriptedGameService>();
    platform::Ref<ScriptedSocialNetwork> socialNetwork = platform::make<ScriptedSocialNetwork>();
    platform::Ref<ScriptedRewardedVideo> rewardedVideo = platform::make<ScriptedRewardedVideo>();
    platform::Ref<ScriptedRatePrompt> ratePrompt = platform::make<ScriptedRatePrompt>();
    platform::Ref<ScriptedInstalledApps> installedApps = platform::make<ScriptedInstalledApps>();
    platform::Ref<ScriptedAdNetwork> adNetwork = platform::make<ScriptedAdNetwork>();
    platform::Ref<ScriptedInterstitialNetwork> interstitialNetwork = platform::make<ScriptedInterstitialNetwork>();
};

} // namespace support
