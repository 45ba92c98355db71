#pragma once

#include "platform/core/Callback.h"

#include <string>

namespace ruze {

/// Interstitials of the second ad network.
class LeadBoltUtils {
public:
    LeadBoltUtils() = delete;

    /// Throws `Error` the second time, and for an empty interstitial id. The network's audio ads are not used.
    static void init(const std::string& interstitialID, const std::string& audioID);
    /// At most one of the callbacks runs, once. Does nothing before `init`.
    static void showInterstitial(platform::Callback<> onAdFailedCallback, platform::Callback<> onAdOpenedCallback = {});
};

} // namespace ruze
