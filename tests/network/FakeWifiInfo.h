/*
 * Plays a device's Wi-Fi from memory, with connect() and lose() as its switches. Both set the
 * address and the status before they dispatch, so a listener that asks back finds the new state.
 */
#pragma once

#include "platform/core/Object.h"
#include "ruze/mobile/wifiInfo/IWifiInfo.h"
#include "ruze/mobile/wifiInfo/WifiStatus.h"

namespace network {

/// The Wi-Fi of one pretend device, switched by the test.
class FakeWifiInfo final : public platform::Object, public ruze::IWifiInfo {
public:
    // The device starts out connected. No listener can have been added yet, so this first dispatch
    // reaches nobody.
    explicit FakeWifiInfo(std::string address = "127.0.0.1") { connect(std::move(address)); }

    void connect(std::string address) {
        IP_ = std::move(address);
        status_ = ruze::WifiStatus::WIFI_CONNECTED;
        onChange_.dispatch(status_);
    }
    void lose() {
        // The address goes with the connection, and IP() stays empty until the next connect().
        IP_.clear();
        status_ = ruze::WifiStatus::WIFI_DISCONNECTED;
        onChange_.dispatch(status_);
    }

    platform::Signal<const std::string&>& onWifiConnectionChange_Sig() override { return onChange_; }
    [[nodiscard]] bool isActive() const override { return status_ == ruze::WifiStatus::WIFI_CONNECTED; }
    [[nodiscard]] const std::string& status() const override { return status_; }
    [[nodiscard]] const std::string& IP() const override { return IP_; }
    void dispose() override { Object::dispose(); }

private:
    platform::Signal<const std::string&> onChange_;
    std::string status_;
    std::string IP_;
};

} // namespace network
