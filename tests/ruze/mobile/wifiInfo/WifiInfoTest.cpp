/*
 * Checks how WifiInfoAndroid turns a list of network interfaces into a status and an address, and
 * when it signals a change. The fixture puts its own fields behind the platform's clock and
 * interface source, so a test changes what the object sees by assigning interfaces_. A new object
 * has its reading at once, while a living one picks up changes as turns pass, which showInterfaces
 * drives.
 */
#include "platform/core/ClassState.h"
#include "platform/core/Time.h"
#include "platform/core/Turn.h"
#include "platform/net/NetworkInterfaces.h"
#include "ruze/mobile/wifiInfo/WifiInfoAndroid.h"
#include "ruze/mobile/wifiInfo/WifiStatus.h"

#include <gmock/gmock.h>

namespace ruze {
namespace {

using platform::NetworkInterface;
using platform::NetworkInterfaces;
using testing::ElementsAre;
using testing::IsEmpty;

class WifiInfoTest : public testing::Test {
protected:
    void SetUp() override {
        // Both sources capture this and read the fields when they are called, so later changes to
        // now_ and interfaces_ show through without setting the sources again.
        platform::Time::setSource([this] { return now_; });
        NetworkInterfaces::setSource([this] { return interfaces_; });
    }
    void TearDown() override { platform::resetClassState(); }

    /// The platform looks at its interfaces once a second.
    void showInterfaces(std::vector<NetworkInterface> interfaces) {
        interfaces_ = std::move(interfaces);
        // One and a half seconds is longer than the interval between two looks, so at least one
        // look falls within the loop wherever the last one was.
        for (const double end = now_ + 1.5; now_ < end; now_ += 0.1) {
            platform::Turn::begin();
            platform::Turn::end();
        }
    }

    std::vector<NetworkInterface> interfaces_;

private:
    double now_ = 0;
};

NetworkInterface wifi(const char* name, bool active, std::vector<platform::InterfaceAddress> addresses = {}) {
    return {name, active, std::move(addresses)};
}

TEST_F(WifiInfoTest, TheFirstWifiInterfaceDecidesTheReading) {
    const platform::InterfaceAddress v4a{"IPv4", "10.0.0.7"};
    const platform::InterfaceAddress v4b{"IPv4", "10.0.0.8"};
    const platform::InterfaceAddress v6{"IPv6", "fe80::1"};
    // The table fixes that names match in either letter case, that the first matching entry wins
    // even when it is inactive, and that the last of several IPv4 addresses is reported: v4a, v6,
    // v4b gives 10.0.0.8.
    const struct {
        const char* about;
        std::vector<NetworkInterface> interfaces;
        const char* status;
        const char* IP;
    } cases[] = {
        {"nothing", {}, WifiStatus::WIFI_NOT_AVAILABLE, ""},
        {"another name", {wifi("eth0", true, {v4a}), wifi("wlan0", true, {v4a})}, WifiStatus::WIFI_NOT_AVAILABLE, ""},
        {"inactive", {wifi("Wifi", false, {v4a})}, WifiStatus::WIFI_DISCONNECTED, ""},
        {"only IPv6", {wifi("wifi", true, {v6})}, WifiStatus::WIFI_CONNECTING, ""},
        {"two IPv4", {wifi("EN0", true, {v4a, v6, v4b})}, WifiStatus::WIFI_CONNECTED, "10.0.0.8"},
        {"first decides",
         {wifi("eth0", true), wifi("wifi", false), wifi("en0", true, {v4a})},
         WifiStatus::WIFI_DISCONNECTED,
         ""},
    };
    for (const auto& [about, interfaces, status, IP] : cases) {
        interfaces_ = interfaces;
        const auto info = platform::make<WifiInfoAndroid>();
        EXPECT_EQ(info->status(), status) << about;
        EXPECT_EQ(info->IP(), IP) << about;
        EXPECT_EQ(info->isActive(), status == std::string(WifiStatus::WIFI_CONNECTED)) << about;
        info->dispose();
    }
}

TEST_F(WifiInfoTest, OnlyAChangeOfStatusOrAddressIsSignalled) {
    interfaces_ = {wifi("wifi", true, {{"IPv4", "10.0.0.7"}})};
    const auto kept = platform::make<WifiInfoAndroid>();
    IWifiInfo& info = *kept;
    std::vector<std::string> heard;
    info.onWifiConnectionChange_Sig().add([&](const std::string& status) { heard.push_back(status); });

    showInterfaces({wifi("wifi", true, {{"IPv4", "10.0.0.7"}}), wifi("eth0", true)});
    EXPECT_THAT(heard, IsEmpty());
    // The status stays connected, yet the new address alone is enough for a signal, which is why
    // the list below opens with WIFI_CONNECTED.
    showInterfaces({wifi("wifi", true, {{"IPv4", "10.0.0.9"}})});
    showInterfaces({wifi("wifi", false)});
    showInterfaces({});
    EXPECT_THAT(heard,
                ElementsAre(WifiStatus::WIFI_CONNECTED, WifiStatus::WIFI_DISCONNECTED, WifiStatus::WIFI_NOT_AVAILABLE));
    EXPECT_EQ(info.IP(), "");

    // A disposed object no longer follows the interfaces: the count stays at 3 and the address
    // stays empty.
    info.dispose();
    showInterfaces({wifi("wifi", true, {{"IPv4", "10.0.0.7"}})});
    EXPECT_EQ(heard.size(), 3);
    EXPECT_EQ(info.IP(), "");
}

} // namespace
} // namespace ruze
