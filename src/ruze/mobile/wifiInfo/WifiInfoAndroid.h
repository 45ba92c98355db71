#pragma once

#include "platform/core/Object.h"
#include "ruze/mobile/wifiInfo/IWifiInfo.h"

namespace ruze {

/// Reads the Wi-Fi state from the platform's interface list, once at construction and again at every change of the
/// network. Only an interface named "wifi" or "en0", in any letter case, counts; the first one decides.
class WifiInfoAndroid final : public platform::Object, public IWifiInfo {
public:
    static constexpr const char* IPv4 = "IPv4";
    static constexpr const char* IPv6 = "IPv6";

    [[nodiscard]] platform::Signal<const std::string&>& onWifiConnectionChange_Sig() override {
        return onWifiConnectionChange_;
    }
    [[nodiscard]] bool isActive() const override { return isActive_; }
    [[nodiscard]] const std::string& status() const override { return status_; }
    [[nodiscard]] const std::string& IP() const override { return IP_; }
    void dispose() override { Object::dispose(); }

protected:
    void construct() override;
    void onDispose() override;

private:
    void onNetworkChange();
    /// True when the status or the address changed.
    bool takeReading();

    platform::Signal<const std::string&> onWifiConnectionChange_;
    bool isActive_ = false;
    std::string status_;
    std::string IP_;
};

} // namespace ruze
