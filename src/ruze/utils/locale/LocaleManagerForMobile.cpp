/*
 * Loads bundles from text files in the package in place of embedded data. loadBundle() only posts
 * the work, and readBundle() later checks, reads and parses the file, then finishes the queue
 * entry on each of its paths.
 */
#include "ruze/utils/locale/LocaleManagerForMobile.h"

#include "platform/core/Turn.h"
#include "platform/runtime/Package.h"

#include <fmt/format.h>

namespace ruze {
namespace {

constexpr const char* LOCALE_FOLDER = "locale";

std::string fileOf(const LocaleManager::BundleRequest& request) {
    // Locale "en-US" with bundle "locale" gives "locale/en-US/locale.txt".
    return fmt::format("{}/{}/{}.txt", LOCALE_FOLDER, request.locale, request.bundleName);
}

} // namespace

std::vector<std::string> LocaleManagerForMobile::getLocalesAvailableInPackage() {
    return platform::packageFolders(LOCALE_FOLDER);
}

void LocaleManagerForMobile::loadBundle(const BundleRequest& request) {
    // The request is captured by value, because the caller's copy is gone by the time the posted
    // call runs.
    platform::Turn::post({this, [this, request] { readBundle(request); }});
}

void LocaleManagerForMobile::readBundle(const BundleRequest& request) {
    const auto path = platform::packagePath(fileOf(request));
    // With the error code, a failed check counts as a missing file instead of throwing.
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) {
        log(fmt::format("File {} does not exist.", fileOf(request)));
        return unqueueFirst(false);
    }

    log(fmt::format("Loading resource bundle {}/{}.", request.locale, request.bundleName));
    bool parsed = false;
    try {
        parseBundle(request.locale, request.bundleName, platform::readFile(path), request.useLinebreak);
        parsed = true;
    } catch (const Error& error) {
        log(fmt::format("Reading or parsing {} failed: {}", fileOf(request), error.what()));
    }
    // Reached after a caught error too, since the queue would otherwise stay at this entry. The
    // request's own callback runs in here, before the signal's listeners.
    unqueueFirst(parsed);
    onBundleLoaded_Sig.dispatch(request.locale);
}

} // namespace ruze
