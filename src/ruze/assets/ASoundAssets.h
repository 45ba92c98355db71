#pragma once

#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace ruze {

/// A game's sound names, by the group that each is registered in. A subclass fills them.
class ASoundAssets : public platform::Object {
public:
    std::string path = "sound/";
    std::string fileExtension = ".mp3";
    /// Group "SFX".
    std::vector<std::string> soundNames;
    /// Group "UI".
    std::vector<std::string> uiSoundNames;
    /// Group "BGM"; these are permanent.
    std::vector<std::string> musicNames;
};

} // namespace ruze
