#pragma once

#include "platform/core/Object.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform {

/// A recording, WAV or MP3, kept as it is stored until it is played. A `SoundManager` plays it.
class Sound final : public Object {
public:
    /// Named after the file, without folder and extension. Throws `Error`, naming the file, when it is missing or
    /// corrupt.
    [[nodiscard]] static Ref<Sound> fromFile(const std::filesystem::path& path);
    /// `bytes` are not copied and must outlive the sound. Throws `Error`, naming the sound, when they are corrupt.
    [[nodiscard]] static Ref<Sound> fromBytes(std::string name, std::span<const std::byte> bytes);
    /// The same for bytes that do not last.
    [[nodiscard]] static Ref<Sound> fromCopy(std::string name, std::span<const std::uint8_t> bytes);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return bytes_; }
    /// In seconds.
    [[nodiscard]] double duration() const { return duration_; }

private:
    void describe(std::string name, std::span<const std::byte> bytes, const std::string& origin);
    void keep(std::string name, std::string bytes, const std::string& origin);

    std::string name_;
    std::string ownedBytes_;
    std::span<const std::uint8_t> bytes_;
    double duration_ = 0;
};

} // namespace platform
