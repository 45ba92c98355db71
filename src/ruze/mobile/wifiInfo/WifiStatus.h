#pragma once

namespace ruze {

/// What the device's Wi-Fi is doing, as `IWifiInfo.status()` tells it.
struct WifiStatus {
    /// No Wi-Fi interface found.
    static constexpr const char* WIFI_NOT_AVAILABLE = "Not available";
    /// The interface is there but not active.
    static constexpr const char* WIFI_DISCONNECTED = "Disconnected";
    /// Active, with no IPv4 address yet.
    static constexpr const char* WIFI_CONNECTING = "Connecting";
    /// Active, with an IPv4 address.
    static constexpr const char* WIFI_CONNECTED = "Connected";
};

} // namespace ruze
