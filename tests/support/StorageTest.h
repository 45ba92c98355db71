#pragma once

#include "platform/core/ClassState.h"
#include "platform/core/Turn.h"
#include "platform/runtime/Files.h"
#include "platform/storage/SaveFile.h"

#include <gtest/gtest.h>

namespace support {

/// For tests of saved state that need no window: an open save file in a folder of the test's own.
class StorageTest : public testing::Test {
protected:
    StorageTest() { open(); }

    [[nodiscard]] const std::filesystem::path& dataFolder() const { return folder_.path(); }

    /// Ends the application and starts it again. Only what was flushed is left; drop handles to older objects.
    void restart() {
        close();
        open();
    }
    void open() { saves_.emplace(dataFolder()); }
    void close() {
        platform::Turn::end();
        saves_.reset();
        platform::resetClassState();
    }

private:
    platform::TemporaryFolder folder_;
    std::optional<platform::SaveFile> saves_;
};

} // namespace support
