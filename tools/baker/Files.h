#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace baker {

/// What stops a bake. Its text begins with the file at fault.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

/// Writes a file, and the folders above it. One that already holds these bytes keeps its date, so that nothing built
/// from it is built again.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace baker
