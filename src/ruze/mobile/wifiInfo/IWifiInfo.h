#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace ruze {

/// The device's own place on the local network: whether it is on a Wi-Fi network with an IPv4 address, and which.
///
/// `isActive()` is true exactly while `status()` is `WifiStatus::WIFI_CONNECTED`, and `IP()` is empty at all other
/// times.
class IWifiInfo {
public:
    virtual ~IWifiInfo() = default;

    /// Carries the new status; a change of the address alone dispatches the unchanged one. Listeners read the rest.
    [[nodiscard]] virtual platform::Signal<const std::string&>& onWifiConnectionChange_Sig() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;
    /// One of the `WifiStatus` texts; empty until the first reading.
    [[nodiscard]] virtual const std::string& status() const = 0;
    /// The dotted IPv4 address.
    [[nodiscard]] virtual const std::string& IP() const = 0;
    /// Stops following the network and drops every listener.
    virtual void dispose() = 0;
};

} // namespace ruze
