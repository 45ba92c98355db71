#pragma once

#include "ruze/utils/locale/LocaleManager.h"

namespace ruze {

/// Reads each bundle from the package's file `locale/<locale id>/<bundle name>.txt`.
class LocaleManagerForMobile : public LocaleManager {
public:
    /// The names of the folders under `locale`, sorted.
    [[nodiscard]] static std::vector<std::string> getLocalesAvailableInPackage();

protected:
    void loadBundle(const BundleRequest& request) override;

private:
    void readBundle(const BundleRequest& request);
};

} // namespace ruze
