#pragma once

#include "platform/services/InstalledApps.h"

namespace platform {

/// An application is installed when it has a desktop entry in one of the XDG data folders; its id is the entry's.
class DesktopEntries final : public InstalledApps {
public:
    [[nodiscard]] std::vector<std::string> applicationIDs() const override;
    /// Opens the store link that the package's settings give for the application.
    void install(const std::string& applicationID) override;
};

} // namespace platform
