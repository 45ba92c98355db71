/*
 * Builds the set of service back ends that work on this machine alone. Analytics go to a log file,
 * while both advertisement networks answer load requests with a posted failure. The remaining
 * services are made from their own classes and returned in the same bundle, which needs a current
 * Runtime because the log takes its path from it on construction.
 */
#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/core/Turn.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "platform/services/local/DesktopEntries.h"
#include "platform/services/local/LocalGameService.h"
#include "platform/services/local/LocalRatePrompt.h"
#include "platform/services/local/LocalRewardedVideo.h"
#include "platform/services/local/LocalSocialNetwork.h"

#include <ctime>
#include <fstream>

namespace platform {
namespace {

/// Appends each event to a file in the data folder, as one line of JSON.
class AnalyticsLog final : public Analytics {
    void record(const std::string& propertyID, const AnalyticsEvent& event) override {
        const Value line = Value::map({{"time", std::time(nullptr)},
                                       {"property", propertyID},
                                       {"category", event.category},
                                       {"action", event.action},
                                       {"label", event.label},
                                       {"value", event.value}});
        // Opened for appending and closed again for each event, so earlier lines are kept and no
        // handle stays open between events.
        std::ofstream file(path_, std::ios::app);
        // The flush in std::endl matters: it pushes the line out now, so that a failed write shows
        // in the stream's state when it is tested next.
        file << toJson(line) << std::endl;
        // The flag is exchanged only on a failure. The first failure reports a problem and sets
        // it, and later ones stay silent.
        if (!file && !std::exchange(failed_, true)) reportProblem("Cannot write to " + path_.string());
    }

    std::filesystem::path path_ = Runtime::current().dataFolder() / "analytics.jsonl";
    bool failed_ = false;
};

/// This machine has no advertisers: the two networks start, and every request finds nothing to show.
class EmptyAdNetwork final : public AdNetwork {
    [[nodiscard]] bool isSupported() const override { return true; }
    void start(const std::string&) override {}
    void showBanner(const std::string&, const std::string&) override { fail(Ad::BANNER); }
    void removeBanner() override {}
    void setBannerVisible(bool) override {}
    void loadInterstitial(const std::string&) override { fail(Ad::INTERSTITIAL); }
    [[nodiscard]] bool isInterstitialReady() const override { return false; }
    // Nothing to do, as isInterstitialReady answers false throughout.
    void showInterstitial() override {}

    void fail(Ad ad) {
        // Posted rather than dispatched inside the request, with the kind of advertisement copied
        // into the callback.
        Turn::post({this, [this, ad] { onAdFailed_Sig.dispatch(ad); }});
    }
};

// Unlike the network above, its failure signal carries no kind, since it loads one sort of
// advertisement.
class EmptyInterstitialNetwork final : public InterstitialNetwork {
    void start(const std::string&) override {}
    void loadAd() override {
        Turn::post({this, [this] { onAdFailed_Sig.dispatch(); }});
    }
};

} // namespace

ServiceBackEnd makeLocalServices() {
    return {.analytics = make<AnalyticsLog>(),
            .gameService = make<LocalGameService>(),
            .socialNetwork = make<LocalSocialNetwork>(),
            .rewardedVideo = make<LocalRewardedVideo>(),
            .ratePrompt = make<LocalRatePrompt>(),
            .installedApps = make<DesktopEntries>(),
            .adNetwork = make<EmptyAdNetwork>(),
            .interstitialNetwork = make<EmptyInterstitialNetwork>()};
}

} // namespace platform
