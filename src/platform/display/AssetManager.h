#pragma once

#include "platform/core/Callback.h"
#include "platform/render/TextureAtlas.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Sound;

/// Loads a queue of files and keeps each under its file name without the extension.
///
/// A ".png" is a texture; ".mp3" and ".wav" are sounds; a ".json" that describes an atlas or a font becomes one, with
/// the pictures beside it, and a font is registered under its face; anything else is a block of bytes. A file that is
/// missing or corrupt is named on stderr and left out.
class AssetManager : public Object {
public:
    /// `scaleFactor` is the pixels to a point of loose pictures; an atlas brings its own sizes.
    explicit AssetManager(double scaleFactor = 1, bool verbose = false);

    [[nodiscard]] double scaleFactor() const { return scaleFactor_; }

    /// Queues a file, or every file below a folder. A relative path starts at the package.
    void enqueue(const std::filesystem::path& path);
    /// Queues a file that is built into the program, such as "sounds/Jump.wav".
    void enqueueEmbedded(const std::string& name);
    /// Loads over the next turns of the loop, reporting ratios that rise to 1, and 1 exactly once.
    void loadQueue(Callback<double> onProgress);

    /// A loose picture or a region of any atlas. All lookups answer null for a name that is not held.
    [[nodiscard]] Ref<Texture> getTexture(std::string_view name) const;
    [[nodiscard]] Ref<TextureAtlas> getTextureAtlas(std::string_view name) const;
    [[nodiscard]] Ref<Sound> getSound(std::string_view name) const;
    [[nodiscard]] const std::vector<std::uint8_t>* getByteArray(std::string_view name) const;

    /// The files that could not be loaded.
    [[nodiscard]] const std::vector<std::string>& failures() const { return failures_; }

private:
    struct Source {
        std::filesystem::path path;
        bool embedded = false;
    };
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    [[nodiscard]] static std::string read(const Source& source);
    void loadNext();
    void load(const Source& source);
    /// Answers false for a file that describes neither an atlas nor a font.
    bool loadDescribed(const Source& source, const std::string& json);

    double scaleFactor_;
    bool verbose_;
    bool loading_ = false;
    std::vector<Source> queue_;
    std::size_t numLoaded_ = 0;
    Callback<double> onProgress_;
    std::set<std::filesystem::path> pages_; ///< Pictures that belong to an atlas or a font.
    std::vector<std::string> failures_;
    ByName<Ref<Texture>> textures_;
    ByName<Ref<TextureAtlas>> atlases_;
    ByName<Ref<Sound>> sounds_;
    ByName<std::vector<std::uint8_t>> byteArrays_;
};

} // namespace platform
