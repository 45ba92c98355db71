/*
 * Keeps a folder's saved rows in memory, hands out stores made from them and writes staged changes
 * back in batches. Opening takes the folder lock, then loads the rows; the end of a turn commits
 * what is staged, unless a retry is still waiting. The rows in memory stand for what is on disk,
 * so they change only after a successful write, and staging compares against them. A failure drops
 * the connection but keeps the staged changes, and the next commit reopens the file.
 */
#include "platform/storage/SaveFile.h"

#include "platform/core/ClassState.h"
#include "platform/core/Json.h"
#include "platform/core/Time.h"
#include "platform/core/Turn.h"
#include "platform/runtime/Files.h"
#include "platform/storage/LocalStore.h"

#include <fmt/format.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr double RETRY_SECONDS = 2;

struct CurrentSaveFile {
    Weak<SaveFile> file;
};

/// Keeps a damaged row, with its id, in a file of its own, and answers that file.
fs::path copyRow(const fs::path& folder, const std::string& id, const std::string& json) {
    fs::path copy = unusedPath(folder / "damaged-store.txt");
    try {
        writeFile(copy, id + '\n' + json);
    } catch (const Error&) {
        std::error_code ignored;
        fs::remove(copy, ignored);
        throw;
    }
    return copy;
}

} // namespace

SaveFile::SaveFile(fs::path folder) : folder_(std::move(folder)) {
    bool taken = false;
    try {
        taken = !lock_.acquire(folder_);
        if (!taken) load();
    } catch (const std::exception& error) {
        database_.reset();
        failing_ = true;
        reportProblem(
            fmt::format("Cannot open {}: {}. The game runs without its saves.", path().string(), error.what()));
    }
    // Thrown outside the try, whose handler would otherwise turn a second running game into a mere
    // report.
    if (taken) throw Error(fmt::format("Another game is already using {}; close it first.", folder_.string()));
    classState<CurrentSaveFile>().file = this;
    Turn::onEnd_Sig().add(this, &SaveFile::commitWhenDue);
}

SaveFile::~SaveFile() {
    // Makes one last attempt, whatever the retry time.
    if (!staged_.empty()) commit();
}

SaveFile& SaveFile::current() {
    SaveFile* file = classState<CurrentSaveFile>().file;
    if (!file) throw Error("No save file is open");
    return *file;
}

void SaveFile::load() {
    // SQLite would create an empty file; a game that has saved nothing needs none.
    if (fs::exists(path())) {
        try {
            saved_ = database_.emplace(path()).read();
        } catch (const DamagedDatabaseError& damage) {
            setFileAside(damage.what());
        }
    }
    // Also reached after a damaged file was moved away, since nothing is then left at the path to
    // overwrite.
    loaded_ = true;
}

void SaveFile::setFileAside(const std::string& reason) {
    database_.reset();
    const fs::path copy = unusedPath(folder_ / "damaged-saves.sqlite3");
    std::error_code error;
    fs::rename(path(), copy, error);
    if (error) throw Error(fmt::format("it is damaged ({}) and cannot be set aside ({})", reason, error.message()));
    // A journal left behind could be taken for that of the new database at the same path. An error
    // is ignored, as there may be no journal.
    fs::rename(path() += "-journal", fs::path(copy) += "-journal", error);
    reportProblem(fmt::format("{} is damaged ({}). It is kept as {}, and the game starts afresh.", path().string(),
                              reason, copy.filename().string()));
}

Ref<LocalStore> SaveFile::store(const std::string& id) {
    Ref<LocalStore>& store = stores_[id];
    if (!store) store = make<LocalStore>(*this, id, readStore(id));
    return store;
}

Value SaveFile::readStore(const std::string& id) {
    const auto row = saved_.find(id);
    if (row == saved_.end()) return Value::map();
    try {
        Value data = fromJson(row->second);
        if (data.isMap()) return data;
        setRowAside(id, "it is not a JSON object");
    } catch (const Error&) {
        setRowAside(id, "it is not JSON");
    }
    return Value::map();
}

void SaveFile::setRowAside(const std::string& id, const std::string& reason) {
    std::string outcome;
    try {
        outcome = "It is kept as " + copyRow(folder_, id, saved_.at(id)).filename().string();
        // The removal is staged only once the copy exists. If copying fails, the row stays in
        // place and the next commit has to copy it first.
        stage(id, std::nullopt);
    } catch (const Error& error) {
        outcome = error.what();
        damagedRows_.insert(id);
    }
    reportProblem(fmt::format("The store \"{}\" in {} is damaged ({}) and opens empty. {}.", id, path().string(),
                              reason, outcome));
}

void SaveFile::stage(const std::string& id, std::optional<std::string> json) {
    const auto row = saved_.find(id);
    // With "A" saved, staging "B" and then "A" again drops the pending change, so nothing is
    // written. Removing an id that has no row is no change either.
    const bool unchanged = row == saved_.end() ? !json : json == row->second;
    if (unchanged)
        staged_.erase(id);
    else
        staged_[id] = std::move(json);
}

void SaveFile::commitWhenDue() {
    if (staged_.empty() || Time::seconds() < nextAttemptTime_) return;
    commit();
    // After a failure at second 10, turns before second 12 skip the commit while staged changes
    // gather.
    if (failing_) nextAttemptTime_ = Time::seconds() + RETRY_SECONDS;
}

void SaveFile::commit() {
    try {
        if (!database_) reopen();
        // An id leaves the set only after its copy is made, so a failure keeps the rest for the
        // next attempt, and the write is not reached before all are copied.
        for (; !damagedRows_.empty(); damagedRows_.erase(damagedRows_.begin()))
            copyRow(folder_, *damagedRows_.begin(), saved_.at(*damagedRows_.begin()));
        database_->write(staged_);
    } catch (const std::exception& error) {
        // Closing rolls back a half-done transaction and makes the next commit reopen the file.
        database_.reset();
        if (!std::exchange(failing_, true))
            reportProblem(fmt::format("Cannot save to {}: {}. The game keeps trying.", path().string(), error.what()));
        return;
    }
    if (std::exchange(failing_, false)) reportProblem(fmt::format("Saved to {} after all.", path().string()));
    for (auto& [id, json] : std::exchange(staged_, {})) {
        if (json)
            saved_[id] = std::move(*json);
        else
            saved_.erase(id);
    }
}

void SaveFile::reopen() {
    // The lock may not have been obtained at start-up; asking again while holding it does no harm.
    if (!lock_.acquire(folder_)) throw Error("another game is using the folder");
    if (!loaded_ && fs::exists(path())) throw Error("it holds saves that could not be read");
    loaded_ = true;
    database_.emplace(path());
}

} // namespace platform
