#pragma once

#include "ruze/Prelude.h"

#include <string>
#include <vector>

namespace ruze {

/// Tests the addresses path + name + extension, one per turn of the loop. A relative address starts at the package.
class SafeEnqueueAssets final : public Object {
public:
    SafeEnqueueAssets(std::string path, std::vector<std::string> names, std::string fileExtension);

    /// The address, and whether it answered.
    Signal<const std::string&, bool> onFileChecked_Sig;
    Signal<SafeEnqueueAssets&> onComplete_Sig;

    /// With no names, it completes inside this call.
    void start();

protected:
    void onDispose() override;

private:
    void scheduleNextCheck();
    void checkNext();

    std::string path_;
    std::vector<std::string> names_;
    std::string fileExtension_;
    std::size_t nextIndex_ = 0;
};

} // namespace ruze
