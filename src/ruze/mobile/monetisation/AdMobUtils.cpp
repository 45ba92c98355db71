/*
 * Drives banners and interstitials through the platform's ad network, with the codes and progress
 * flags held in one shared class state. init() must succeed on a supported network before the
 * other calls reach it. From then on an interstitial is kept in stock: one is requested at the end
 * of init(), after a screen is dismissed, and whenever a show finds none ready. The network's
 * signals keep the loading and showing flags current, and those flags prevent overlapping
 * requests.
 */
#include "ruze/mobile/monetisation/AdMobUtils.h"

#include "platform/core/ClassState.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/ServiceError.h"
#include "platform/services/Services.h"

namespace ruze {
namespace {

using Ad = platform::AdNetwork::Ad;

struct AdState final : platform::Object {
    std::string bannerCode;
    std::string interstitialCode;
    bool initialized = false;
    bool interstitialLoading = false;
    bool interstitialShowing = false;

    // Serves both the received and the failed signal, so a failed load also clears the flag and
    // leaves the way open for another request.
    void onLoadEnded(Ad ad) {
        if (ad == Ad::INTERSTITIAL) interstitialLoading = false;
    }
    void onPresented(Ad ad) {
        if (ad == Ad::INTERSTITIAL) interstitialShowing = true;
    }
    void onDismissed(Ad ad) {
        if (ad == Ad::INTERSTITIAL) interstitialShowing = false;
        // The showing flag has to be cleared first, or loadInterstitial() would return early.
        // Dismissing another kind of ad comes here too, and the checks in loadInterstitial()
        // decide whether a request is due.
        AdMobUtils::loadInterstitial();
    }
};

AdState& state() { return platform::classState<AdState>(); }
platform::AdNetwork& network() { return platform::Services::adNetwork(); }
bool usable() { return state().initialized && network().isSupported(); }

template <class Change>
void changeBanner(Change change) {
    if (!usable()) return;
    try {
        change(network());
    } catch (const platform::ServiceError&) {
        // Screens hide the banner without knowing whether there is one.
    }
}

} // namespace

void AdMobUtils::init(const std::string& bannerCode, const std::string& interstitialCode) {
    AdState& ads = state();
    if (ads.initialized) throw platform::Error("AdMobUtils already initialized!");
    // Both argument checks come before the support check, so an empty banner code throws even
    // where ads are not supported.
    if (bannerCode.empty()) throw platform::Error("AdMobUtils.init - Banner code is mandatory!");
    // Leaves initialized false, which keeps usable() false and allows init() to be called again.
    if (!network().isSupported()) return;

    ads.bannerCode = bannerCode;
    ads.interstitialCode = interstitialCode;
    network().start(bannerCode);
    network().onAdReceived_Sig.add(&ads, &AdState::onLoadEnded);
    network().onAdFailed_Sig.add(&ads, &AdState::onLoadEnded);
    network().onScreenPresented_Sig.add(&ads, &AdState::onPresented);
    network().onScreenDismissed_Sig.add(&ads, &AdState::onDismissed);
    // Must precede loadInterstitial(), which does nothing until usable() is true.
    ads.initialized = true;
    loadInterstitial();
}

const std::string& AdMobUtils::bannerCode() { return state().bannerCode; }
const std::string& AdMobUtils::interstitialCode() { return state().interstitialCode; }

void AdMobUtils::showBanner(const std::string& verticalAlignment, const std::string& horizontalAlignment) {
    if (usable()) network().showBanner(verticalAlignment, horizontalAlignment);
}

void AdMobUtils::hideBanner() {
    changeBanner([](platform::AdNetwork& ads) { ads.removeBanner(); });
}

void AdMobUtils::setBannerVisibility(bool visible) {
    changeBanner([visible](platform::AdNetwork& ads) { ads.setBannerVisible(visible); });
}

void AdMobUtils::loadInterstitial() {
    AdState& ads = state();
    if (!usable() || ads.interstitialLoading || ads.interstitialShowing || network().isInterstitialReady()) return;
    // Set before the request goes out, so that an answer arriving during the call clears the flag
    // rather than being overwritten by it.
    ads.interstitialLoading = true;
    network().loadInterstitial(ads.interstitialCode);
}

bool AdMobUtils::showInterstitialIfReady() {
    if (!usable() || !network().isInterstitialReady()) {
        loadInterstitial();
        return false;
    }
    network().showInterstitial();
    return true;
}

} // namespace ruze
