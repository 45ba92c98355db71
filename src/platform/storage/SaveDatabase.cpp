/*
 * Runs the SQL that loads and stores texts by id in one SQLite file. A small wrapper prepares,
 * binds, steps and finalises each statement, and failures become exceptions whose type tells a
 * damaged file from other trouble. Reading checks the file first; writing puts a whole set of
 * changes in one transaction. A throw halfway leaves that transaction open until the connection
 * closes.
 */
#include "platform/storage/SaveDatabase.h"

#include <sqlite3.h>

namespace platform {
namespace {

[[noreturn]] void fail(sqlite3* connection) {
    const int code = sqlite3_errcode(connection);
    // Our statements are fixed, so a plain error means that the table is not the one we made.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR)
        throw DamagedDatabaseError(sqlite3_errmsg(connection));
    // A busy file or a full disk says nothing against the content, so it must not lead SaveFile to
    // set the file aside.
    throw Error(sqlite3_errmsg(connection));
}

class Statement {
public:
    /// The parameters must outlive the statement.
    Statement(sqlite3* connection, const char* sql, std::initializer_list<std::string_view> parameters = {})
        : connection_(connection) {
        // When this throws, the destructor does not run, but SQLite leaves no statement behind
        // after a failed prepare.
        if (sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr) != SQLITE_OK) fail(connection);
        int index = 0;
        for (const std::string_view text : parameters)
            sqlite3_bind_text64(statement_, ++index, text.data(), text.size(), nullptr, SQLITE_UTF8);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    /// False when there is no further row.
    bool step() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE) fail(connection_);
        return result == SQLITE_ROW;
    }
    [[nodiscard]] std::string text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string();
    }

private:
    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace

void SaveDatabase::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

SaveDatabase::SaveDatabase(const std::filesystem::path& path) {
    constexpr int WAIT_FOR_OTHER_READERS_MS = 100;
    sqlite3* connection = nullptr;
    // An absolute path cannot be taken for a "file:" URI.
    const int result = sqlite3_open(std::filesystem::absolute(path).c_str(), &connection);
    // SQLite can hand out a connection even when opening fails, so it gets its owner before the
    // result is checked.
    connection_.reset(connection);
    if (result != SQLITE_OK) throw Error(sqlite3_errstr(result));
    sqlite3_busy_timeout(connection, WAIT_FOR_OTHER_READERS_MS);
}

SaveDatabase::Rows SaveDatabase::read() const {
    sqlite3* connection = connection_.get();
    Statement check(connection, "PRAGMA integrity_check(1)");
    if (!check.step() || check.text(0) != "ok") throw DamagedDatabaseError("it fails the integrity check");

    Rows rows;
    // A new or empty file passes the check but has no table yet. Without this test the next query
    // would fail and the file would count as damaged.
    if (!Statement(connection, "SELECT 1 FROM sqlite_master").step()) return rows;
    for (Statement select(connection, "SELECT id, json FROM stores"); select.step();)
        rows[select.text(0)] = select.text(1);
    return rows;
}

void SaveDatabase::write(const Changes& changes) {
    const auto run = [this](const char* sql, std::initializer_list<std::string_view> parameters = {}) {
        Statement(connection_.get(), sql, parameters).step();
    };
    // Keeping the journal file spares each commit a sync of the folder.
    run("PRAGMA journal_mode = TRUNCATE");
    run("PRAGMA synchronous = FULL");
    run("BEGIN IMMEDIATE");
    run("CREATE TABLE IF NOT EXISTS stores(id TEXT PRIMARY KEY, json TEXT)");
    for (const auto& [id, json] : changes) {
        if (json)
            run("INSERT OR REPLACE INTO stores(id, json) VALUES(?, ?)", {id, *json});
        else
            run("DELETE FROM stores WHERE id = ?", {id});
    }
    run("COMMIT");
}

} // namespace platform
