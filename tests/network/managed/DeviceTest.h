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
        platform::Runtime::Params params;
        params.options.dataFolder = folder_.path();
        runtime_ = std::make_unique<platform::Runtime>(params);
        NetworkTest::SetUp();
    }
    void TearDown() override {
        runtime_.reset();
        NetworkTest::TearDown();
    }

private:
    platform::TemporaryFolder folder_;
    std::unique_ptr<platform::Runtime> runtime_;
};

} // namespace network
