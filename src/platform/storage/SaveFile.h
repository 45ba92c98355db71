#pragma once

#include "platform/core/Value.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/SaveDatabase.h"

#include <set>

namespace platform {

class LocalStore;

/// The saved state of one data folder: all its local stores, in "saves.sqlite3".
///
/// The flushes and clears of one turn of the loop commit as one transaction, so a crash cannot take the coins without
/// giving the player. Trouble with the disk never stops the game: it is told on stderr, a failed write is kept and
/// tried again, and what is damaged is set aside and opens empty. What could not be read is never written over.
class SaveFile final : public Object {
public:
    static constexpr const char* FILE_NAME = "saves.sqlite3";

    /// Reads the folder's saves and becomes the current file. Throws `Error` when another game is using the folder.
    explicit SaveFile(std::filesystem::path folder);
    /// Commits what has been flushed.
    ~SaveFile() override;

    /// Throws `Error` when no file is open.
    [[nodiscard]] static SaveFile& current();

    [[nodiscard]] Ref<LocalStore> store(const std::string& id);
    /// Notes a store's new saved form for the next commit; none removes it.
    void stage(const std::string& id, std::optional<std::string> json);

private:
    [[nodiscard]] std::filesystem::path path() const { return folder_ / FILE_NAME; }
    void load();
    void setFileAside(const std::string& reason);
    [[nodiscard]] Value readStore(const std::string& id);
    void setRowAside(const std::string& id, const std::string& reason);
    void commitWhenDue();
    void commit();
    void reopen();

    std::filesystem::path folder_;
    FolderLock lock_;
    std::optional<SaveDatabase> database_;
    /// What the file holds.
    SaveDatabase::Rows saved_;
    SaveDatabase::Changes staged_;
    std::map<std::string, Ref<LocalStore>> stores_;
    /// Damaged rows of which no copy could be made yet.
    std::set<std::string> damagedRows_;
    /// Whether the file's content is known; until then, a write could replace saves that were only out of reach.
    bool loaded_ = false;
    bool failing_ = false;
    double nextAttemptTime_ = 0;
};

} // namespace platform
