/*
 * Writes output files, but leaves one alone if its content would not change.
 */
#include "Files.h"

#include <fstream>
#include <sstream>

namespace baker {

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    if (std::ifstream old{file, std::ios::binary}) {
        std::ostringstream content;
        content << old.rdbuf();
        if (content.view() == bytes) return;
    }
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out{file, std::ios::binary};
    // Flushing first makes a failed write show in the stream's state, which is checked next.
    out << bytes << std::flush;
    if (!out) throw BakeError(file, "cannot be written");
}

} // namespace baker
