/*
 * Turns a queue of paths into named textures, sounds, atlases, fonts and byte blocks, a few files
 * per turn of the loop. loadQueue puts the descriptions first and posts loadNext, which posts
 * itself until the queue is done. Each file goes through load, and pictures claimed by a
 * description are noted in pages_ so that they are not loaded again as loose ones. A failure is
 * recorded and the queue goes on.
 */
#include "platform/display/AssetManager.h"

#include "platform/audio/Sound.h"
#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/core/Turn.h"
#include "platform/display/BitmapFont.h"
#include "platform/render/ImageCodec.h"
#include "platform/runtime/Embedded.h"
#include "platform/runtime/Package.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace platform {

namespace {

namespace fs = std::filesystem;

/// Few enough for the loading bar to move, and enough not to spend the start waiting for frames.
constexpr std::size_t FILES_PER_TURN = 4;

// A view without a copy, so the text must outlive it.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

template <class Map>
typename Map::mapped_type lookUp(const Map& assets, std::string_view name) {
    const auto found = assets.find(name);
    return found == assets.end() ? nullptr : found->second;
}

} // namespace

AssetManager::AssetManager(double scaleFactor, bool verbose) : scaleFactor_(scaleFactor), verbose_(verbose) {}

void AssetManager::enqueue(const fs::path& path) {
    const fs::path full = packagePath(path);
    std::error_code error;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator entry(full, error), end; !error && entry != end; entry.increment(error))
        if (std::error_code ignored; entry->is_regular_file(ignored)) files.push_back(entry->path());
    // What is no folder is tried as a file, and reported then if it is not one either.
    if (error) files.push_back(full);
    // Folders are listed in no set order. Sorting makes it repeatable which of two files with the
    // same name and kind is loaded last and so replaces the other.
    std::ranges::sort(files);
    for (fs::path& file : files) queue_.push_back({std::move(file)});
}

void AssetManager::enqueueEmbedded(const std::string& name) { queue_.push_back({name, true}); }

// Nothing is loaded within this call; the first files follow in a later turn.
void AssetManager::loadQueue(Callback<double> onProgress) {
    if (loading_) throw Error("The assets are already being loaded");
    loading_ = true;
    onProgress_ = std::move(onProgress);
    // Descriptions go first, to claim their pictures before those are taken for loose ones.
    std::stable_partition(queue_.begin(), queue_.end(),
                          [](const Source& source) { return source.path.extension() == ".json"; });
    Turn::post({this, &AssetManager::loadNext});
}

void AssetManager::loadNext() {
    // Ten files take three turns of 4, 4 and 2, which report 0.4, 0.8 and 1.
    for (const std::size_t end = std::min(numLoaded_ + FILES_PER_TURN, queue_.size()); numLoaded_ < end; ++numLoaded_) {
        const Source& source = queue_[numLoaded_];
        try {
            load(source);
        } catch (const Error& error) {
            failures_.push_back(source.path.string());
            const std::string reason = error.what();
            // A reason that already names the file is reported as it is, so the path does not
            // appear twice.
            const bool namesFile = reason.find(failures_.back()) != std::string::npos;
            reportProblem(namesFile ? reason : "Cannot load " + failures_.back() + ": " + reason);
        }
    }
    if (numLoaded_ < queue_.size()) {
        Turn::post({this, &AssetManager::loadNext});
        return onProgress_(static_cast<double>(numLoaded_) / static_cast<double>(queue_.size()));
    }
    // The state is cleared before the last report, so that the callback may start another load.
    // Taking the callback out first keeps a new one set by that load from being wiped. An empty
    // queue comes straight here and reports 1. The failures and claimed pages stay for later
    // loads.
    queue_.clear();
    numLoaded_ = 0;
    loading_ = false;
    std::exchange(onProgress_, nullptr)(1);
}

std::string AssetManager::read(const Source& source) {
    if (!source.embedded) return readFile(source.path);
    const auto bytes = embeddedFile(source.path.string());
    // A built-in file without content counts as absent, since both come back as no bytes.
    if (bytes.empty()) throw Error("it is not built into the program");
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void AssetManager::load(const Source& source) {
    if (pages_.contains(source.path)) return;
    if (verbose_) std::clog << "Loading " << source.path.string() << '\n';
    const std::string name = source.path.stem().string();
    const fs::path extension = source.path.extension();
    const std::string content = read(source);
    const auto bytes = bytesOf(content);

    // The right side of an assignment is evaluated first, so a picture or sound that throws leaves
    // no empty entry under its name. A sound from a file needs its own copy, because the content
    // ends with this call. A ".json" that describes nothing known falls through to the byte
    // blocks.
    if (extension == ".png")
        textures_[name] = Texture::fromBitmap(decodePng(bytes), scaleFactor_, name);
    else if (extension == ".mp3" || extension == ".wav")
        sounds_[name] =
            source.embedded ? Sound::fromBytes(name, embeddedFile(source.path.string())) : Sound::fromCopy(name, bytes);
    else if (extension != ".json" || !loadDescribed(source, content))
        byteArrays_[name].assign(bytes.begin(), bytes.end());
}

bool AssetManager::loadDescribed(const Source& source, const std::string& json) {
    const auto loadPage = [&](const std::string& fileName) {
        // A page lies beside its description, whatever that says.
        const Source page{source.path.parent_path() / fs::path(fileName).filename(), source.embedded};
        // Claimed before it is read, so a page that fails is not tried again as a loose picture.
        pages_.insert(page.path);
        try {
            return decodePng(bytesOf(read(page)));
        } catch (const Error& error) {
            // The page's name is added here, because loadNext knows only the path of the
            // description.
            throw Error(fileName + ": " + error.what());
        }
    };
    const std::string name = source.path.stem().string();
    const Value description = fromJson(json);
    if (description.has("frames"))
        atlases_[name] = TextureAtlas::fromDescription(description, loadPage);
    else if (description.has("glyphs"))
        BitmapFont::registerFont(make<BitmapFont>(description, loadPage(name + ".png")));
    else
        return false;
    return true;
}

Ref<Texture> AssetManager::getTexture(std::string_view name) const {
    // Regions win over loose pictures of the same name, and among atlases the first by name wins.
    for (const auto& entry : atlases_)
        if (Ref<Texture> region = entry.second->getTexture(name)) return region;
    return lookUp(textures_, name);
}

Ref<TextureAtlas> AssetManager::getTextureAtlas(std::string_view name) const { return lookUp(atlases_, name); }

Ref<Sound> AssetManager::getSound(std::string_view name) const { return lookUp(sounds_, name); }

// The pointer leads into the map and stays valid as other files are added; loading the same name
// again replaces the bytes behind it.
const std::vector<std::uint8_t>* AssetManager::getByteArray(std::string_view name) const {
    const auto found = byteArrays_.find(name);
    return found == byteArrays_.end() ? nullptr : &found->second;
}

} // namespace platform
