#pragma once

#include "platform/services/InstalledApps.h"

namespace ruze {

/// The way to the applications that are installed on this machine.
class PackageManagerUtils {
public:
    PackageManagerUtils() = delete;

    [[nodiscard]] static platform::InstalledApps& getInstance();
    /// The id must match exactly, in case too.
    [[nodiscard]] static bool isInstalled(const std::string& applicationID);
};

} // namespace ruze
