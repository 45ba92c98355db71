/*
 * Checks a list of files one after another and signals each result, then the completion. Each
 * check is posted to the loop and schedules the next, so a long list is spread over many turns.
 */
#include "ruze/assets/SafeEnqueueAssets.h"

#include "platform/core/Turn.h"
#include "platform/runtime/Package.h"

#include <filesystem>
#include <fstream>

namespace ruze {
namespace {

bool isReadable(const std::filesystem::path& file) {
    // With an error code passed in, a file system error counts as unreadable instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored) && std::ifstream(file).is_open();
}

} // namespace

SafeEnqueueAssets::SafeEnqueueAssets(std::string path, std::vector<std::string> names, std::string fileExtension)
    : path_(std::move(path)), names_(std::move(names)), fileExtension_(std::move(fileExtension)) {}

void SafeEnqueueAssets::start() { scheduleNextCheck(); }

void SafeEnqueueAssets::scheduleNextCheck() {
    if (nextIndex_ < names_.size())
        platform::Turn::post({this, &SafeEnqueueAssets::checkNext});
    else
        onComplete_Sig.dispatch(*this);
}

void SafeEnqueueAssets::checkNext() {
    const std::string address = path_ + names_.at(nextIndex_++) + fileExtension_;
    onFileChecked_Sig.dispatch(address, isReadable(platform::packagePath(address)));
    scheduleNextCheck();
}

void SafeEnqueueAssets::onDispose() {
    // Dropping the listeners ends all reports from this object.
    onFileChecked_Sig.removeAll();
    onComplete_Sig.removeAll();
    names_.clear();
    Object::onDispose();
}

} // namespace ruze
