#pragma once

#include "drive/Driver.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace support {

/// A real runtime off screen, on the virtual clock, with a data folder of the test's own. `start()` it, with or without
/// an application, and play it with the operations of `drive::Driver`.
///
/// An uncaught error fails the test, unless the test has claimed it with `takeErrors()`.
class RuntimeTest : public testing::Test, public drive::Driver {
protected:
    /// Stops the application while the members of a derived fixture are still there.
    void TearDown() override {
        stop();
        for (const std::string& error : takeErrors()) ADD_FAILURE() << "Uncaught " << error;
    }

    /// The running application.
    template <class Application>
    [[nodiscard]] Application& application() const {
        return dynamic_cast<Application&>(*runtime().application());
    }
};

} // namespace support
