/*
 * Requests an interstitial and reports the outcome through one of two callbacks stored in shared
 * class state. init() starts the network and subscribes to its loaded and failed signals, both of
 * which end in answer(). Each new request replaces the stored pair, so callbacks still waiting
 * from an earlier request are dropped without running.
 */
#include "ruze/mobile/monetisation/LeadBoltUtils.h"

#include "platform/core/ClassState.h"
#include "platform/core/Error.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/Services.h"

namespace ruze {
namespace {

using platform::Callback;

struct InterstitialState final : platform::Object {
    /// Null before `init`.
    platform::Ref<platform::InterstitialNetwork> controller;
    Callback<> onFailed;
    Callback<> onOpened;

    /// The callbacks go first, so that the one which runs may ask for the next ad.
    void answer(bool opened) {
        // The chosen callback is copied out because both fields are cleared before it runs. If it
        // calls showInterstitial() again, the new pair stays stored.
        const Callback<> callback = opened ? onOpened : onFailed;
        onOpened = onFailed = nullptr;
        callback();
    }
};

InterstitialState& state() { return platform::classState<InterstitialState>(); }

} // namespace

void LeadBoltUtils::init(const std::string& interstitialID, const std::string& /*audioID*/) {
    InterstitialState& ads = state();
    // A set controller doubles as the mark that init() has completed its checks.
    if (ads.controller) throw platform::Error("LeadBoltUtils already initialized!");
    if (interstitialID.empty()) throw platform::Error("LeadBoltUtils.init - Interstitial ID is mandatory!");

    ads.controller = &platform::Services::interstitialNetwork();
    ads.controller->start(interstitialID);
    ads.controller->onAdLoaded_Sig.add(&ads, [&ads] { ads.answer(true); });
    ads.controller->onAdFailed_Sig.add(&ads, [&ads] { ads.answer(false); });
}

void LeadBoltUtils::showInterstitial(Callback<> onAdFailedCallback, Callback<> onAdOpenedCallback) {
    InterstitialState& ads = state();
    if (!ads.controller) return;
    // Both are stored before loadAd(), so an answer given during that call already finds them.
    ads.onFailed = std::move(onAdFailedCallback);
    ads.onOpened = std::move(onAdOpenedCallback);
    ads.controller->loadAd();
}

} // namespace ruze
