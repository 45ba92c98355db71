/*
 * Shows interstitials and keeps a stored count of them. A single instance, reached through
 * getInstance, owns the data store, and the count is written out after each increment.
 */
#include "sport/utils/MonetizingUtils.h"

#include "ruze/mobile/monetisation/AdMobUtils.h"
#include "ruze/mobile/monetisation/LeadBoltUtils.h"
#include "ruze/utils/datastructure/DataStorage.h"
#include "sport/Prelude.h"

namespace sport {
namespace {

constexpr const char* STORE_ID = "_adC";
constexpr const char* SHOWN_COUNT = "c";

struct Singleton {
    Weak<MonetizingUtils> instance;
    Ref<MonetizingUtils> madeOnDemand;
};

} // namespace

MonetizingUtils& MonetizingUtils::getInstance() {
    Singleton& singleton = classState<Singleton>();
    // The constructor registers the new object in singleton.instance, which is why the return
    // below can use it at once. That pointer is weak, so madeOnDemand is what keeps an instance
    // made here alive. One made elsewhere is used for as long as its owner keeps it.
    if (!singleton.instance) singleton.madeOnDemand = make<MonetizingUtils>();
    return *singleton.instance;
}

MonetizingUtils::MonetizingUtils() {
    // The check comes before the registration, so a refused second instance leaves the first one
    // in place.
    if (classState<Singleton>().instance)
        throw Error("[MonetizingUtils] Only one instance of MonetizingUtils class allowed!");
    classState<Singleton>().instance = this;
    store_ = make<ruze::DataStorage>(STORE_ID);
    store_->addDefaultValue(SHOWN_COUNT, 0);
}

void MonetizingUtils::showInterstitialIfPossible() {
    // When no interstitial was shown, the count stays as it is.
    if (ruze::AdMobUtils::showInterstitialIfReady()) countInterstitial();
}

void MonetizingUtils::showInterstitialOfEitherNetwork() {
    ruze::LeadBoltUtils::showInterstitial({this, &MonetizingUtils::showInterstitialIfPossible},
                                          {this, &MonetizingUtils::countInterstitial});
}

void MonetizingUtils::countInterstitial() {
    store_->increment(SHOWN_COUNT);
    store_->flushData();
}

} // namespace sport
