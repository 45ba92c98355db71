#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace platform {

/// A network of banners, and of full-screen ads that are loaded ahead.
class AdNetwork : public Object {
public:
    enum class Ad { BANNER, INTERSTITIAL };

    Signal<Ad> onAdReceived_Sig;
    Signal<Ad> onAdFailed_Sig;
    Signal<Ad> onScreenPresented_Sig;
    Signal<Ad> onScreenDismissed_Sig;
    Signal<> onLeftApplication_Sig;

    [[nodiscard]] virtual bool isSupported() const = 0;
    virtual void start(const std::string& bannerCode) = 0;

    virtual void showBanner(const std::string& verticalAlignment, const std::string& horizontalAlignment) = 0;
    /// These two may throw `ServiceError`, for one when there is no banner.
    virtual void removeBanner() = 0;
    virtual void setBannerVisible(bool visible) = 0;

    virtual void loadInterstitial(const std::string& interstitialCode) = 0;
    [[nodiscard]] virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
};

/// A network of full-screen ads that open as soon as they have loaded.
class InterstitialNetwork : public Object {
public:
    Signal<> onAdLoaded_Sig;
    Signal<> onAdClosed_Sig;
    Signal<> onAdFailed_Sig;

    virtual void start(const std::string& interstitialID) = 0;
    virtual void loadAd() = 0;
};

} // namespace platform
