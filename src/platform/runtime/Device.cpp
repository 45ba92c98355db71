/*
 * Answers whether the machine is on a network by walking the system's list of interfaces, unless
 * an assumed answer has been set, which wins.
 */
#include "platform/runtime/Device.h"

#include "platform/core/ClassState.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <optional>

namespace platform {
namespace {

// None means that nothing is assumed and the interfaces are asked.
struct AssumedConnection {
    std::optional<bool> connected;
};

// An interface may be listed with no address at all, so the pointer is tested before its family is
// read.
bool connects(const ifaddrs& entry) {
    const bool hasAddress =
        entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (entry.ifa_flags & IFF_RUNNING) != 0 && (entry.ifa_flags & IFF_LOOPBACK) == 0;
}

} // namespace

bool hasNetworkConnection() {
    if (const auto assumed = classState<AssumedConnection>().connected) return *assumed;
    ifaddrs* entries = nullptr;
    // A list that cannot be had counts as no connection.
    if (getifaddrs(&entries) != 0) return false;
    bool connected = false;
    for (const ifaddrs* entry = entries; entry && !connected; entry = entry->ifa_next) connected = connects(*entry);
    freeifaddrs(entries);
    return connected;
}

void assumeNetworkConnection(bool connected) { classState<AssumedConnection>().connected = connected; }

} // namespace platform
