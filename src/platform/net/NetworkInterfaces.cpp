/*
 * Reduces the machine's interfaces to the one that suits local play best, and signals when the
 * resulting list changes. `list` works the answer out anew on each call, from a set source or else
 * from the system. A timer, started by the first use of `onChange_Sig`, compares that answer with
 * the last one seen. Kernel notices tell it when a comparison can be skipped. The preference, the
 * source and the last list share one state, so a change to either of the first two flags the next
 * tick.
 */
#include "platform/net/NetworkInterfaces.h"

#include "platform/core/ClassState.h"
#include "platform/core/Timer.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>

namespace platform {
namespace {

constexpr double CHECK_PERIOD_MS = 1000;

struct MachineInterface {
    NetworkInterface shown;
    bool reachesNeighbours = false;
};

// Empty when there is none, which `rank` counts as not connected.
std::string lastIPv4(const NetworkInterface& interface) {
    std::string last;
    for (const InterfaceAddress& address : interface.addresses)
        if (address.ipVersion == "IPv4") last = address.address;
    return last;
}

// The buffer fits the longest text of either family. Addresses of other families, such as
// link-layer ones, are left out.
void addAddress(NetworkInterface& interface, const sockaddr* address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text.data(), text.size());
        interface.addresses.push_back({"IPv4", text.data()});
    } else if (address->sa_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text.data(), text.size());
        interface.addresses.push_back({"IPv6", text.data()});
    }
}

std::map<std::string, MachineInterface> readMachineInterfaces() {
    std::map<std::string, MachineInterface> interfaces;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return interfaces;
    // Frees the system's list on every way out, also when a string or the map throws.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // The system gives one entry per address, so entries of one name are gathered here: an
        // interface with an IPv4 and an IPv6 address ends up with both.
        MachineInterface& interface = interfaces[entry->ifa_name];
        const auto has = [entry](unsigned flag) { return (entry->ifa_flags & flag) != 0; };
        // The real name survives only as the map's key, which is what `prefer` is matched against.
        interface.shown.name = NetworkInterfaces::WIFI;
        interface.shown.active = has(IFF_UP) && has(IFF_RUNNING);
        // Loopback and point-to-point links have no neighbours to be found by multicast.
        interface.reachesNeighbours = has(IFF_MULTICAST) && !has(IFF_LOOPBACK) && !has(IFF_POINTOPOINT);
        // An interface without an address has a null pointer here, but still counts as an
        // interface.
        if (entry->ifa_addr) addAddress(interface.shown, entry->ifa_addr);
    }
    return interfaces;
}

/// Connected beats not connected, then wireless beats wired, and wired beats the bridges of virtual machines.
std::array<bool, 3> rank(const std::string& name, const NetworkInterface& interface) {
    const auto has = [&](const char* entry) {
        std::error_code ignored;
        return std::filesystem::exists(std::filesystem::path("/sys/class/net") / name / entry, ignored);
    };
    // Arrays compare from the first element on, so a connected wired card {true, false, true}
    // beats an unconnected wireless one {false, true, true}.
    return {interface.active && !lastIPv4(interface).empty(), has("wireless"), has("device")};
}

std::vector<NetworkInterface> chooseInterface(const std::string& preferred) {
    std::vector<NetworkInterface> chosen;
    std::array<bool, 3> best{};
    for (const auto& [name, interface] : readMachineInterfaces()) {
        // A preferred name is the only test, so it can also pick an interface that does not reach
        // neighbours. If nothing bears that name, the result is empty.
        if (preferred.empty() ? !interface.reachesNeighbours : name != preferred) continue;
        const auto own = rank(name, interface.shown);
        // The first candidate is taken even if its rank is all false. On a tie the earlier name
        // stays, so eth0 wins over an equal eth1 and the choice does not flicker between calls.
        if (!chosen.empty() && own <= best) continue;
        chosen = {interface.shown};
        best = own;
    }
    return chosen;
}

/// The kernel's notices of links and addresses coming and going. While it is open, a quiet network costs one
/// empty read a period and the list is only built again after a notice; without it the list is built every period.
class RouteNotices {
public:
    RouteNotices() : fd_(socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE)) {
        sockaddr_nl local{};
        local.nl_family = AF_NETLINK;
        local.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
        // A socket that hears nothing would look like a quiet network, so a failed bind gives it
        // up and `drain` falls back to answering true.
        if (fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    RouteNotices(const RouteNotices&) = delete;
    RouteNotices& operator=(const RouteNotices&) = delete;
    ~RouteNotices() {
        if (fd_ >= 0) close(fd_);
    }

    /// True when something may have changed since the last call: a notice came, some were lost, or nothing listens.
    bool drain() {
        if (fd_ < 0) return true;
        bool noticed = false;
        std::array<char, 8192> buffer{};
        // Reads until the queue is empty, so a burst of notices leads to one rebuild. Their
        // content does not matter, only that they came.
        for (;;) {
            const ssize_t got = recv(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (got > 0) {
                noticed = true;
            } else if (got < 0 && errno == EINTR) {
                continue;
            } else {
                // Running out of notices is the normal end. ENOBUFS means that the kernel dropped
                // some, which has to count as a change.
                return noticed || (got < 0 && errno == ENOBUFS);
            }
        }
    }

private:
    int fd_;
};

struct InterfaceState {
    InterfaceState() {
        timer.onTimer_Sig.add([this] {
            // `drain` stands first so that the queue is emptied on every tick. A set source sends
            // no notices and is therefore asked each time.
            if (!notices.drain() && !source && !choiceChanged) return;
            choiceChanged = false;
            const auto current = NetworkInterfaces::list();
            // Many notices leave the chosen interface as it was, and equal lists dispatch nothing.
            // The new list is stored before listeners run.
            if (std::exchange(lastSeen, current) != current) onChange_Sig.dispatch();
        });
    }

    std::string preferred;
    bool choiceChanged = false;
    std::function<std::vector<NetworkInterface>()> source;
    std::vector<NetworkInterface> lastSeen;
    RouteNotices notices;
    Timer timer{CHECK_PERIOD_MS};
    Signal<> onChange_Sig;
};

} // namespace

std::vector<NetworkInterface> NetworkInterfaces::list() {
    const auto& state = classState<InterfaceState>();
    return state.source ? state.source() : chooseInterface(state.preferred);
}

// Asks `list` and not `lastSeen`, which is only kept up to date while the timer runs.
std::string NetworkInterfaces::localAddress() {
    for (const NetworkInterface& interface : list())
        if (interface.name == WIFI && interface.active) return lastIPv4(interface);
    return {};
}

Signal<>& NetworkInterfaces::onChange_Sig() {
    auto& state = classState<InterfaceState>();
    if (!state.timer.running()) {
        // Without this starting point the first tick would compare with an empty list and report a
        // change that never happened.
        state.lastSeen = list();
        state.timer.start();
    }
    return state.onChange_Sig;
}

// The next `list` call already follows the new name; listeners hear of it at the next tick, and
// only if the list differs.
void NetworkInterfaces::prefer(std::string name) {
    auto& state = classState<InterfaceState>();
    state.preferred = std::move(name);
    state.choiceChanged = true;
}

void NetworkInterfaces::setSource(std::function<std::vector<NetworkInterface>()> source) {
    auto& state = classState<InterfaceState>();
    state.source = std::move(source);
    state.choiceChanged = true;
}

bool isDottedIPv4(std::string_view text) {
    in_addr parsed{};
    // `inet_pton` reads up to the first zero byte, so without the search a valid address followed
    // by one and more text would pass.
    return text.find('\0') == std::string_view::npos && inet_pton(AF_INET, std::string(text).c_str(), &parsed) == 1;
}

} // namespace platform
