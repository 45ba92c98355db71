#pragma once

#include "platform/core/Object.h"

namespace ruze {
class DataStorage;
} // namespace ruze

namespace sport {

/// Decides which network shows an interstitial, and counts those that were shown.
class MonetizingUtils final : public platform::Object {
public:
    [[nodiscard]] static MonetizingUtils& getInstance();

    /// Throws `Error` while another instance exists.
    MonetizingUtils();

    void showInterstitialIfPossible();

private:
    /// The other policy: the second network, and the first one when that fails.
    void showInterstitialOfEitherNetwork();
    void countInterstitial();

    platform::Ref<ruze::DataStorage> store_;
};

} // namespace sport
