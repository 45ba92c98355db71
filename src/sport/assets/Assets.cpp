/*
 * Queues everything that the game loads at start-up. The constructor hands the sound groups to the
 * base class, and `enqueueAssets` takes the external sounds' folder and file extension from them.
 */
#include "sport/assets/Assets.h"

#include "platform/display/AssetManager.h"
#include "sport/assets/MobileEmbeddedSoundAssets.h"
#include "sport/assets/MobileExternalSoundAssets.h"

#include <fmt/format.h>

namespace sport {

Assets::Assets() : AAssets(platform::make<SoundAssets>()) {}

std::string Assets::atlasFolder(double scaleFactor) {
    // Formatting 1.0 in its shortest form gives "1", so the whole scale is spelled out to match
    // the folder "1.0x". A scale of 0.44 gives "textureAtlas/0.44x".
    return scaleFactor == 1 ? "textureAtlas/1.0x" : fmt::format("textureAtlas/{0}x", scaleFactor);
}

void Assets::enqueueAssets(double scaleFactor) {
    for (const std::string& name : MobileEmbeddedSoundAssets::names())
        assetManager().enqueueEmbedded(MobileEmbeddedSoundAssets::fileOf(name));

    // Without a sound catalogue the external files are skipped, but the built-in sounds, atlas and
    // fonts are still queued.
    if (const ruze::ASoundAssets* sounds = soundAssets()) {
        using Files = MobileExternalSoundAssets;
        for (const auto& names : {Files::soundNames(), Files::uiSoundNames(), Files::musicNames()})
            enqueueSoundAssets(sounds->path, names, sounds->fileExtension);
    }

    assetManager().enqueue(atlasFolder(scaleFactor));
    assetManager().enqueue("fonts");
}

} // namespace sport
