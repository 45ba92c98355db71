#pragma once

#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "support/PrivateNetwork.h"

#include <memory>

namespace network {

/// A private network with a runtime beside it, unseen, for what follows the application's activation and saves its
/// state. The network's own clock drives everything.
class DeviceTest : public support::NetworkTest {
protected:
    void SetUp() override {
        startRuntime();
        NetworkTest::SetUp();
    }
    /// Ends the runtime, and with it all class state, and starts another on the same saves.
    void restartRuntime() {
        runtime_.reset();
        startRuntime();
        NetworkTest::SetUp();
    }
    void TearDown() override {
        runtime_.reset();
        NetworkTest::TearDown();
    }

private:
    void startRuntime() {
        platform::Runtime::Params params;
        params.options.dataFolder = folder_.path();
        runtime_ = std::make_unique<platform::Runtime>(params);
    }

    platform::TemporaryFolder folder_;
    std::unique_ptr<platform::Runtime> runtime_;
};

} // namespace network
