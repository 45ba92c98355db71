/*
 * Derives the Wi-Fi status and address from the platform's interface list and tells listeners when
 * either has changed. Construction subscribes to network changes and takes a first reading; each
 * later change takes another and dispatches only if it differs. Disposal undoes the subscription
 * and drops the listeners.
 */
#include "ruze/mobile/wifiInfo/WifiInfoAndroid.h"

#include "platform/net/NetworkInterfaces.h"
#include "ruze/mobile/wifiInfo/WifiStatus.h"

#include <algorithm>
#include <cctype>

namespace ruze {
namespace {

bool isWifiName(std::string name) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name == "en0" || name == "wifi";
}

} // namespace

void WifiInfoAndroid::construct() {
    Object::construct();
    platform::NetworkInterfaces::onChange_Sig().add(this, &WifiInfoAndroid::onNetworkChange);
    // The result is ignored, so the first reading is stored without a dispatch.
    takeReading();
}

void WifiInfoAndroid::onDispose() {
    platform::NetworkInterfaces::onChange_Sig().remove(this, &WifiInfoAndroid::onNetworkChange);
    onWifiConnectionChange_.removeAll();
    Object::onDispose();
}

void WifiInfoAndroid::onNetworkChange() {
    if (takeReading()) onWifiConnectionChange_.dispatch(status_);
}

bool WifiInfoAndroid::takeReading() {
    std::string status = WifiStatus::WIFI_NOT_AVAILABLE;
    std::string address;
    for (const platform::NetworkInterface& interface : platform::NetworkInterfaces::list()) {
        if (!isWifiName(interface.name)) continue;
        status = WifiStatus::WIFI_DISCONNECTED;
        if (interface.active) {
            status = WifiStatus::WIFI_CONNECTING;
            // The last IPv4 address wins.
            for (const platform::InterfaceAddress& entry : interface.addresses) {
                if (entry.ipVersion != IPv4) continue;
                status = WifiStatus::WIFI_CONNECTED;
                address = entry.address;
            }
        }
        // Stops at the first matching interface even if it is inactive and a later match is
        // connected.
        break;
    }
    // The flag and the comparison must both be worked out before the moves below empty the local
    // strings.
    isActive_ = status == WifiStatus::WIFI_CONNECTED;
    const bool changed = address != IP_ || status != status_;
    IP_ = std::move(address);
    status_ = std::move(status);
    return changed;
}

} // namespace ruze
