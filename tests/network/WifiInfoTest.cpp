/*
 * Checks that WifiInfo hands out one shared object, and that the object after dispose() reads the
 * address anew.
 */
#include "network/WifiInfo.h"
#include "platform/core/ClassState.h"
#include "platform/net/NetworkInterfaces.h"
#include "ruze/mobile/wifiInfo/WifiStatus.h"

#include <gmock/gmock.h>

namespace network {
namespace {

TEST(WifiInfo, IsOneObjectUntilDisposed) {
    std::string address = "10.0.0.7";
    // The source holds the address by reference, so the later assignment changes what it reports.
    platform::NetworkInterfaces::setSource([&] {
        return std::vector<platform::NetworkInterface>{{"wifi", true, {{"IPv4", address}}}};
    });
    ruze::IWifiInfo& first = WifiInfo::getInstance();
    EXPECT_EQ(&first, &WifiInfo::getInstance());
    EXPECT_EQ(first.status(), ruze::WifiStatus::WIFI_CONNECTED);
    EXPECT_EQ(first.IP(), "10.0.0.7");

    address = "10.0.0.8";
    WifiInfo::dispose();
    EXPECT_EQ(WifiInfo::getInstance().IP(), "10.0.0.8");
    platform::resetClassState();
}

} // namespace
} // namespace network
