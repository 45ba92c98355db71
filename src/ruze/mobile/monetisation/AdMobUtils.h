#pragma once

#include <string>

namespace ruze {

/// Banners and interstitials of the first ad network. Until `init` has found the network, nothing here does anything.
class AdMobUtils {
public:
    AdMobUtils() = delete;

    /// Starts the network and asks for one interstitial ahead. Throws `Error` when it has been started before, and for
    /// an empty banner code.
    static void init(const std::string& bannerCode, const std::string& interstitialCode);
    [[nodiscard]] static const std::string& bannerCode();
    [[nodiscard]] static const std::string& interstitialCode();

    static void showBanner(const std::string& verticalAlignment = "BOTTOM",
                           const std::string& horizontalAlignment = "CENTER");
    static void hideBanner();
    static void setBannerVisibility(bool visible);

    /// Asks for an interstitial, unless one is loading, ready or showing.
    static void loadInterstitial();
    /// With none ready it asks for one and answers false.
    static bool showInterstitialIfReady();
};

} // namespace ruze
