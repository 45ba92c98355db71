/*
 * Finds an application by counting exact matches in the id list of the platform's installed-apps
 * service; an empty list gives false.
 */
#include "ruze/mobile/PackageManagerUtils.h"

#include "platform/services/Services.h"

#include <algorithm>

namespace ruze {

platform::InstalledApps& PackageManagerUtils::getInstance() { return platform::Services::installedApps(); }

bool PackageManagerUtils::isInstalled(const std::string& applicationID) {
    return std::ranges::count(getInstance().applicationIDs(), applicationID) > 0;
}

} // namespace ruze
