#include "platform/net/NetworkInterfaces.h"

#include "platform/core/ClassState.h"
#include "platform/core/Timer.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <array>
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

std::string lastIPv4(const NetworkInterface& interface) {
    std::string last;
    for (const InterfaceAddress& address : interface.addresses)
        if (address.ipVersion == "IPv4") last = address.address;
    return last;
}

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
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        MachineInterface& interface = interfaces[entry->ifa_name];
        const auto has = [entry](unsigned flag) { return (entry->ifa_flags & flag) != 0; };
        interface.shown.name = NetworkInterfaces::WIFI;
        interface.shown.active = has(IFF_UP) && has(IFF_RUNNING);
        interface.reachesNeighbours = has(IFF_MULTICAST) && !has(IFF_LOOPBACK) && !has(IFF_POINTOPOINT);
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
    return {interface.active && !lastIPv4(interface).empty(), has("wireless"), has("device")};
}

std::vector<NetworkInterface> chooseInterface(const std::string& preferred) {
    std::vector<NetworkInterface> chosen;
    std::array<bool, 3> best{};
    for (const auto& [name, interface] : readMachineInterfaces()) {
        if (preferred.empty() ? !interface.reachesNeighbours : name != preferred) continue;
        const auto own = rank(name, interface.shown);
        if (!chosen.empty() && own <= best) continue;
        chosen = {interface.shown};
        best = own;
    }
    return chosen;
}

struct InterfaceState {
    InterfaceState() {
        timer.onTimer_Sig.add([this] {
            const auto current = NetworkInterfaces::list();
            if (std::exchange(lastSeen, current) != current) onChange_Sig.dispatch();
        });
    }

    std::string preferred;
    std::function<std::vector<NetworkInterface>()> source;
    std::vector<NetworkInterface> lastSeen;
    Timer timer{CHECK_PERIOD_MS};
    Signal<> onChange_Sig;
};

} // namespace

std::vector<NetworkInterface> NetworkInterfaces::list() {
    const auto& state = classState<InterfaceState>();
    return state.source ? state.source() : chooseInterface(state.preferred);
}

std::string NetworkInterfaces::localAddress() {
    for (const NetworkInterface& interface : list())
        if (interface.name == WIFI && interface.active) return lastIPv4(interface);
    return {};
}

Signal<>& NetworkInterfaces::onChange_Sig() {
    auto& state = classState<InterfaceState>();
    if (!state.timer.running()) {
        state.lastSeen = list();
        state.timer.start();
    }
    return state.onChange_Sig;
}

void NetworkInterfaces::prefer(std::string name) { classState<InterfaceState>().preferred = std::move(name); }

void NetworkInterfaces::setSource(std::function<std::vector<NetworkInterface>()> source) {
    classState<InterfaceState>().source = std::move(source);
}

bool isDottedIPv4(std::string_view text) {
    in_addr parsed{};
    return text.find('\0') == std::string_view::npos && inet_pton(AF_INET, std::string(text).c_str(), &parsed) == 1;
}

} // namespace platform
