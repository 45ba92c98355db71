#pragma once

#include "platform/render/Texture.h"
#include "ruze/Prelude.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AssetManager;
class Scale9Textures;
class Sound;
class TextureAtlas;
} // namespace platform

namespace ruze {

class ASoundAssets;
class SafeEnqueueAssets;

/// Where the whole program gets its pictures and sounds by name. A game's subclass says what to load; the first
/// registry that is made answers the static lookups.
class AAssets : public Object {
public:
    /// These four answer null until loading has finished, and for a name that is not held.
    [[nodiscard]] static Ref<Texture> getTexture(std::string_view name);
    [[nodiscard]] static Ref<platform::TextureAtlas> getAtlas(std::string_view name);
    [[nodiscard]] static Ref<platform::Sound> getSound(std::string_view name);
    [[nodiscard]] static const std::vector<std::uint8_t>* getByteArray(std::string_view name);

    /// Registers the texture, cut by `middle`, under the alias, if all three are given. Answers a new image of whatever
    /// the alias then holds.
    static Ref<Scale9Image> createScale9Image(const Ref<Texture>& texture, const std::string& alias,
                                              const std::optional<Rect>& middle);
    /// A new image; for an alias that is not registered, one that has a size and shows nothing.
    [[nodiscard]] static Ref<Scale9Image> getScale9Image(std::string_view alias);
    [[nodiscard]] static Ref<platform::Scale9Textures> getScale9Textures(std::string_view alias);

    /// Null before a registry is made.
    [[nodiscard]] static AAssets* getInstance();

    explicit AAssets(Ref<ASoundAssets> soundAssets = nullptr);

    /// Queues the assets and loads them over the next turns of the loop. `onProgress` hears the ratio 1 once, when the
    /// lookups already answer. A later call changes nothing but `useEmbedded`.
    void init(double scaleFactor = 1, bool useEmbedded = true, Callback<double> onProgress = {},
              Callback<const std::string&> onDebugLog = {});

    /// Null for every registry but the first.
    [[nodiscard]] ASoundAssets* soundAssets() const { return soundAssets_; }
    /// Whether the assets are built into the program rather than read from files.
    [[nodiscard]] bool useEmbedded() const { return useEmbedded_; }
    /// True once loading has started.
    [[nodiscard]] bool initialized() const { return initialized_; }
    [[nodiscard]] bool loaded() const { return loaded_; }
    /// True when a file could not be loaded that a game cannot do without, which is any but a sound.
    [[nodiscard]] bool lacksEssentials() const;
    [[nodiscard]] bool verbose() const { return verbose_; }
    void setVerbose(bool verbose) { verbose_ = verbose; }

protected:
    void construct() override;

    /// What is loaded in either mode; then one of the other two runs.
    virtual void enqueueAssets(double /*scaleFactor*/) {}
    virtual void enqueueEmbeddedAssets(double /*scaleFactor*/) {}
    virtual void enqueueExternalAssets(double /*scaleFactor*/) {}

    /// Queues path + name + extension for every name.
    void enqueueSoundAssets(const std::string& path, const std::vector<std::string>& names,
                            const std::string& fileExtension);
    /// The same for those addresses only that answer. Loading waits for the checks.
    void safeEnqueueExternalAssets(const std::string& path, const std::vector<std::string>& names,
                                   const std::string& fileExtension);

    /// There from the start of `init`.
    [[nodiscard]] platform::AssetManager& assetManager() const { return *assetManager_; }
    /// For a subclass's own messages; the registry has none.
    [[nodiscard]] const Callback<const std::string&>& debugLog() const { return onDebugLog_; }

private:
    [[nodiscard]] static const platform::AssetManager* loadedAssets();

    void onAddressChecked(const std::string& address, bool reachable);
    void onCheckComplete(SafeEnqueueAssets& checker);
    void loadWhenAllIsQueued();
    void onProgress(double ratio);

    Ref<ASoundAssets> soundAssets_;
    Ref<platform::AssetManager> assetManager_;
    Callback<double> onProgress_;
    Callback<const std::string&> onDebugLog_;
    std::vector<Ref<SafeEnqueueAssets>> pendingChecks_;
    bool useEmbedded_ = true;
    bool verbose_ = false;
    bool allEnqueued_ = false;
    bool initialized_ = false;
    bool loaded_ = false;
};

} // namespace ruze
