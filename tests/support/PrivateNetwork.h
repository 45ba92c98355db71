#pragma once

#include <gmock/gmock.h>

#include <functional>

namespace support {

/// Moves the calling thread into a network namespace of its own, with only a loopback interface, which the game then
/// takes for its Wi-Fi. False where namespaces are not allowed: the test must then skip itself.
[[nodiscard]] bool enterPrivateNetwork();

/// Runs the loop's turns on a virtual clock inside a private network, with no window.
class NetworkTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Turns of 1/60 s. Loopback delivers at once, so no real time needs to pass.
    void runFor(double seconds);
    /// False when the condition has not come true within that much virtual time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double seconds = 5);

private:
    double now_ = 0;
};

} // namespace support
