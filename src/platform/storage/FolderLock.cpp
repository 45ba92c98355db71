#include "platform/storage/FolderLock.h"

#include "platform/core/Error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool FolderLock::acquire(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The folder itself is locked, which needs no right to write in it.
    if (descriptor_ < 0) descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) throw Error(error ? error.message() : std::strerror(errno));
    // A file system without locks is no reason to refuse the game.
    return flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

} // namespace platform
