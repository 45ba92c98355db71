#pragma once

#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace platform {

/// The applications on this machine.
class InstalledApps : public Object {
public:
    /// Read anew at every call.
    [[nodiscard]] virtual std::vector<std::string> applicationIDs() const = 0;
    /// Opens the installation for the user, and reports nothing back.
    virtual void install(const std::string& applicationID) = 0;
};

} // namespace platform
