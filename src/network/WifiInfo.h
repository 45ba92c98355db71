#pragma once

#include "platform/core/Object.h"
#include "ruze/mobile/wifiInfo/IWifiInfo.h"

namespace network {

/// The one Wi-Fi information object of the program, made on first use and kept to its end.
class WifiInfo {
public:
    [[nodiscard]] static ruze::IWifiInfo& getInstance();
    /// Disposes the kept object; the next `getInstance()` makes a new one.
    static void dispose();
};

} // namespace network
