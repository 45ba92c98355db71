/*
 * Creates sounds from a file, from lasting bytes or from a copy, and measures them at once. All
 * three ways end in describe(), whose error leaves the caller without a sound.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Error.h"
#include "platform/runtime/Files.h"

#include <fmt/format.h>

namespace platform {

Ref<Sound> Sound::fromFile(const std::filesystem::path& path) {
    auto sound = make<Sound>();
    sound->keep(path.stem(), readFile(path), path);
    return sound;
}

Ref<Sound> Sound::fromBytes(std::string name, std::span<const std::byte> bytes) {
    auto sound = make<Sound>();
    // Copied first, because the name is moved away while the error message still needs it.
    const std::string origin = name;
    sound->describe(std::move(name), bytes, origin);
    return sound;
}

Ref<Sound> Sound::fromCopy(std::string name, std::span<const std::uint8_t> bytes) {
    auto sound = make<Sound>();
    const std::string origin = name;
    sound->keep(std::move(name), {bytes.begin(), bytes.end()}, origin);
    return sound;
}

void Sound::keep(std::string name, std::string bytes, const std::string& origin) {
    // The bytes move into the member before the view is taken. A view of the parameter would
    // dangle once this call returns.
    ownedBytes_ = std::move(bytes);
    describe(std::move(name), std::as_bytes(std::span(ownedBytes_)), origin);
}

void Sound::describe(std::string name, std::span<const std::byte> bytes, const std::string& origin) {
    name_ = std::move(name);
    // Changes just the element type; the view still points at the caller's bytes or at
    // ownedBytes_.
    bytes_ = {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
    try {
        duration_ = Mixer::instance().measure(bytes_);
    } catch (const Error& error) {
        throw Error(fmt::format("Cannot read the sound {}: {}", origin, error.what()));
    }
}

} // namespace platform
