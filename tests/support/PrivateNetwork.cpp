/*
 * Gives network tests a loopback-only namespace and a clock that they advance themselves. SetUp
 * must enter the namespace before a test opens sockets, and runUntil then alternates turns with
 * steps of that clock.
 */
#include "support/PrivateNetwork.h"

#include "platform/core/ClassState.h"
#include "platform/core/Time.h"
#include "platform/core/Turn.h"
#include "platform/net/NetworkInterfaces.h"

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace support {

using namespace platform;

bool enterPrivateNetwork() {
    // Creating a network namespace takes a privilege. The second attempt adds a user namespace,
    // which grants that privilege inside it to an ordinary process.
    if (unshare(CLONE_NEWNET) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
    ifreq request{.ifr_ifrn = {"lo"}};
    request.ifr_flags = IFF_UP | IFF_MULTICAST;
    const int control = socket(AF_INET, SOCK_DGRAM, 0);
    const bool up = ioctl(control, SIOCSIFFLAGS, &request) == 0;
    close(control);
    NetworkInterfaces::prefer("lo");
    return up;
}

void NetworkTest::SetUp() {
    if (!enterPrivateNetwork()) GTEST_SKIP() << "network namespaces are not allowed here";
    Time::setSource([this] { return now_; });
    Turn::onUncaughtError_Sig().add([](const UncaughtError& error) { ADD_FAILURE() << error.message; });
}

void NetworkTest::TearDown() { resetClassState(); }

void NetworkTest::runFor(double seconds) {
    std::ignore = runUntil([] { return false; }, seconds);
}

bool NetworkTest::runUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the deadline, so one that comes true on the last turn still
    // counts.
    for (const double end = now_ + seconds; !condition(); now_ += 1.0 / 60) {
        if (now_ >= end) return false;
        Turn::begin();
        Turn::end();
        // A busy kernel may put off loopback delivery to a thread of its own.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

} // namespace support
