/*
 * Keeps a single Wi-Fi object in the platform's class state, made on first request. It is disposed
 * on demand or when that state is destroyed.
 */
#include "network/WifiInfo.h"

#include "platform/core/ClassState.h"
#include "ruze/mobile/wifiInfo/WifiInfoAndroid.h"

namespace network {
namespace {

struct WifiInfoState {
    WifiInfoState() = default;
    WifiInfoState(const WifiInfoState&) = delete;
    WifiInfoState& operator=(const WifiInfoState&) = delete;
    ~WifiInfoState() {
        if (kept) kept->dispose();
    }

    platform::Ref<ruze::WifiInfoAndroid> kept;
};

} // namespace

ruze::IWifiInfo& WifiInfo::getInstance() {
    auto& state = platform::classState<WifiInfoState>();
    if (!state.kept) state.kept = platform::make<ruze::WifiInfoAndroid>();
    return *state.kept;
}

void WifiInfo::dispose() {
    auto& state = platform::classState<WifiInfoState>();
    // Emptying the slot first means that a request made during the disposal gets a new object.
    if (const auto kept = std::exchange(state.kept, nullptr)) kept->dispose();
}

} // namespace network
