/*
 * Lists the installed applications by the desktop entries in the XDG data folders, and installs
 * one by opening its store link from the settings. The folders are searched in order of
 * precedence, and the first entry with an id decides for all later ones. An id that comes out of
 * `applicationIDs` is the entry's path below `applications`, in the form that `entryID` gives it.
 */
#include "platform/services/local/DesktopEntries.h"

#include "platform/core/Error.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* SETTINGS_WITH_STORE_LINKS[] = {"siblingApps", "teamSiblingApps"};

std::string environment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? value : fallback;
}

/// The user's own first.
std::vector<fs::path> dataFolders() {
    std::vector<fs::path> folders{environment("XDG_DATA_HOME", environment("HOME", "") + "/.local/share")};
    std::istringstream shared(environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
    for (std::string folder; std::getline(shared, folder, ':');) folders.emplace_back(folder);
    // Also drops the empty names that a doubled colon leaves.
    std::erase_if(folders, [](const fs::path& folder) { return !folder.is_absolute(); });
    return folders;
}

/// An entry that says "Hidden=true" stands for a removed application, and masks those of its id in later folders.
bool isLiveEntry(const fs::path& path) {
    std::ifstream file(path);
    if (!file) return false;
    for (std::string line; std::getline(file, line);) {
        // Without the blanks, "Hidden = true" matches too.
        std::erase(line, ' ');
        if (line == "Hidden=true") return false;
    }
    return true;
}

std::string entryID(const fs::path& entry, const fs::path& folder) {
    // The entry "kde/foo.desktop" gets the id "kde-foo".
    std::string id = entry.lexically_relative(folder).replace_extension().string();
    std::ranges::replace(id, '/', '-');
    return id;
}

} // namespace

std::vector<std::string> DesktopEntries::applicationIDs() const {
    std::vector<std::string> installed;
    std::set<std::string> seen;
    for (const fs::path& dataFolder : dataFolders()) {
        const fs::path folder = dataFolder / "applications";
        std::error_code error;
        fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
        // A folder that is missing or cannot be read sets `error`, which ends the search of that
        // folder only.
        for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            std::error_code brokenLink;
            if (entry->path().extension() != ".desktop" || !entry->is_regular_file(brokenLink)) continue;
            const std::string id = entryID(entry->path(), folder);
            // The id is noted before the entry is read, so that a hidden entry masks later ones as
            // well. The other way round, a removed application would turn up again from a shared
            // folder.
            if (seen.insert(id).second && isLiveEntry(entry->path())) installed.push_back(id);
        }
    }
    return installed;
}

void DesktopEntries::install(const std::string& applicationID) {
    for (const char* setting : SETTINGS_WITH_STORE_LINKS) {
        for (const SettingsRecord& application : Settings::records(setting)) {
            // The first record with this id wins, and its link alone is opened.
            if (application.text("applicationID") != applicationID) continue;
            Runtime::current().openUrl(application.text("link"));
            return;
        }
    }
    reportProblem("The settings have no store link for " + applicationID);
}

} // namespace platform
