#pragma once

#include "platform/core/Signal.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct InterfaceAddress {
    /// "IPv4" or "IPv6".
    std::string ipVersion;
    std::string address;

    bool operator==(const InterfaceAddress&) const = default;
};

struct NetworkInterface {
    std::string name;
    bool active = false;
    std::vector<InterfaceAddress> addresses;

    bool operator==(const NetworkInterface&) const = default;
};

/// The machine's network as the game sees it: the one interface that local play uses, under the name "wifi".
/// Looking at it opens no port and sends nothing.
class NetworkInterfaces {
public:
    static constexpr std::string_view WIFI = "wifi";

    /// Empty when the machine has no suitable interface.
    [[nodiscard]] static std::vector<NetworkInterface> list();
    /// The last IPv4 address of "wifi" while that is active, else empty.
    [[nodiscard]] static std::string localAddress();
    /// Dispatched within a second of the list changing.
    [[nodiscard]] static Signal<>& onChange_Sig();

    /// Uses the machine's interface of that name. Without one, the best connected interface is chosen, wireless first.
    static void prefer(std::string name);
    /// Replaces the machine's list, for tests.
    static void setSource(std::function<std::vector<NetworkInterface>()> source);
};

/// True for exactly four decimal numbers from 0 to 255 joined by points.
[[nodiscard]] bool isDottedIPv4(std::string_view text);

} // namespace platform
