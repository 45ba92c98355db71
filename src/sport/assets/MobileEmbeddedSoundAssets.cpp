#include "sport/assets/MobileEmbeddedSoundAssets.h"

#include "sport/assets/MobileExternalSoundAssets.h"

namespace sport {

// Starts from the full effect group and takes out the external files, so a new effect counts as
// built in unless `MobileExternalSoundAssets::soundNames` lists it.
std::vector<std::string> MobileEmbeddedSoundAssets::names() {
    std::vector<std::string> builtIn = SoundAssets().soundNames;
    for (const std::string& file : MobileExternalSoundAssets::soundNames()) std::erase(builtIn, file);
    builtIn.emplace_back(SoundAssets::Button_Click);
    return builtIn;
}

} // namespace sport
