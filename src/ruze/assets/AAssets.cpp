/*
 * Serves textures, atlases, sounds and raw bytes by name through static lookups on one shared
 * registry. `init` makes the asset manager, lets the subclass queue its files and starts loading
 * once the queueing is over and every file check has reported. Until the final progress report
 * sets `loaded_`, the lookups answer null, so nobody works with a half-filled set. Scale-9
 * textures are kept by alias beside the registry and do not depend on loading.
 */
#include "ruze/assets/AAssets.h"

#include "platform/display/AssetManager.h"
#include "platform/services/Services.h"
#include "ruze/assets/SafeEnqueueAssets.h"

#include <map>

namespace ruze {

using platform::AssetManager;
using platform::Scale9Textures;

namespace {

// The transparent `std::less<>` lets an alias be searched for as a `string_view` without building
// a string.
struct Registry {
    Ref<AAssets> instance;
    std::map<std::string, Ref<Scale9Textures>, std::less<>> scale9Sets;
};

Registry& registry() { return classState<Registry>(); }

} // namespace

AAssets* AAssets::getInstance() { return registry().instance; }

const AssetManager* AAssets::loadedAssets() {
    const AAssets* instance = getInstance();
    return instance && instance->loaded_ ? instance->assetManager_.get() : nullptr;
}

Ref<Texture> AAssets::getTexture(std::string_view name) {
    const AssetManager* assets = loadedAssets();
    return assets ? assets->getTexture(name) : nullptr;
}

Ref<platform::TextureAtlas> AAssets::getAtlas(std::string_view name) {
    const AssetManager* assets = loadedAssets();
    return assets ? assets->getTextureAtlas(name) : nullptr;
}

Ref<platform::Sound> AAssets::getSound(std::string_view name) {
    const AssetManager* assets = loadedAssets();
    return assets ? assets->getSound(name) : nullptr;
}

const std::vector<std::uint8_t>* AAssets::getByteArray(std::string_view name) {
    const AssetManager* assets = loadedAssets();
    return assets ? assets->getByteArray(name) : nullptr;
}

Ref<Scale9Image> AAssets::createScale9Image(const Ref<Texture>& texture, const std::string& alias,
                                            const std::optional<Rect>& middle) {
    // An alias already in use is overwritten. If any argument is missing, the call is a plain
    // lookup.
    if (texture && !alias.empty() && middle) registry().scale9Sets[alias] = make<Scale9Textures>(texture, *middle);
    return getScale9Image(alias);
}

Ref<Scale9Image> AAssets::getScale9Image(std::string_view alias) { return make<Scale9Image>(getScale9Textures(alias)); }

Ref<Scale9Textures> AAssets::getScale9Textures(std::string_view alias) {
    const auto found = registry().scale9Sets.find(alias);
    return found == registry().scale9Sets.end() ? nullptr : found->second;
}

AAssets::AAssets(Ref<ASoundAssets> soundAssets) : soundAssets_(std::move(soundAssets)) {}

void AAssets::construct() {
    Object::construct();
    // A later registry gives up its sound list, so `registerSounds` finds nothing to add from it.
    if (registry().instance)
        soundAssets_.reset();
    else
        registry().instance = this;
}

void AAssets::init(double scaleFactor, bool useEmbedded, Callback<double> onProgress,
                   Callback<const std::string&> onDebugLog) {
    useEmbedded_ = useEmbedded;
    if (assetManager_) return;
    assetManager_ = make<AssetManager>(scaleFactor, verbose_);
    onProgress_ = std::move(onProgress);
    onDebugLog_ = std::move(onDebugLog);

    enqueueAssets(scaleFactor);
    if (useEmbedded)
        enqueueEmbeddedAssets(scaleFactor);
    else
        enqueueExternalAssets(scaleFactor);
    // Set only after all queueing. A check with no names completes at once, and without this flag
    // it would start the loading before the remaining files were queued.
    allEnqueued_ = true;
    loadWhenAllIsQueued();
}

// A failed "a.mp3" alone gives false; "a.mp3" with "b.png" gives true. With no failures, or before
// `init`, the answer is false.
bool AAssets::lacksEssentials() const {
    const auto isSound = [](const std::string& file) { return file.ends_with(".mp3") || file.ends_with(".wav"); };
    return assetManager_ && !std::ranges::all_of(assetManager_->failures(), isSound);
}

void AAssets::enqueueSoundAssets(const std::string& path, const std::vector<std::string>& names,
                                 const std::string& fileExtension) {
    for (const std::string& name : names) assetManager_->enqueue(path + name + fileExtension);
}

void AAssets::safeEnqueueExternalAssets(const std::string& path, const std::vector<std::string>& names,
                                        const std::string& fileExtension) {
    const auto checker = make<SafeEnqueueAssets>(path, names, fileExtension);
    // The listeners and the entry in the pending list must be in place before `start`, which may
    // complete immediately.
    checker->onFileChecked_Sig.add(this, &AAssets::onAddressChecked);
    checker->onComplete_Sig.add(this, &AAssets::onCheckComplete);
    pendingChecks_.push_back(checker);
    checker->start();
}

void AAssets::onAddressChecked(const std::string& address, bool reachable) {
    if (reachable) assetManager_->enqueue(address);
}

void AAssets::onCheckComplete(SafeEnqueueAssets& checker) {
    checker.dispose();
    // This may release the last reference, so the checker is not used afterwards.
    std::erase(pendingChecks_, &checker);
    loadWhenAllIsQueued();
}

// Called after queueing and after each finished check; whichever comes last starts the loading,
// and `initialized_` keeps it from starting twice.
void AAssets::loadWhenAllIsQueued() {
    if (initialized_ || !allEnqueued_ || !pendingChecks_.empty()) return;
    initialized_ = true;
    assetManager_->loadQueue({this, &AAssets::onProgress});
}

void AAssets::onProgress(double ratio) {
    if (ratio == 1) {
        // Set before the callback runs, because its receiver may look up assets at once.
        loaded_ = true;
        platform::Services::lendArt(assetManager_);
    }
    onProgress_(ratio);
}

} // namespace ruze
