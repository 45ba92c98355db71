#pragma once

#include <filesystem>

namespace platform {

/// Keeps other games out of a data folder. The system lifts the lock when the process ends, however it ends.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Creates the folder if need be. False when another game holds it; throws `Error` when it cannot be opened.
    [[nodiscard]] bool acquire(const std::filesystem::path& folder);

private:
    int descriptor_ = -1;
};

} // namespace platform
