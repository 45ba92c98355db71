#pragma once

#include "platform/core/Error.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

struct sqlite3;

namespace platform {

/// The file is no database, or not a sound one of ours.
class DamagedDatabaseError final : public Error {
public:
    using Error::Error;
};

/// The SQLite file under a `SaveFile`: a table of texts by id. Every operation throws `Error` when it fails.
class SaveDatabase {
public:
    using Rows = std::map<std::string, std::string>;
    /// The new text by id; none deletes the row.
    using Changes = std::map<std::string, std::optional<std::string>>;

    /// Creates the file when there is none.
    explicit SaveDatabase(const std::filesystem::path& path);

    /// Checks the file and reads all of it.
    [[nodiscard]] Rows read() const;
    /// Makes all the changes durable, or none. After a failure, drop this object: that rolls the rest back.
    void write(const Changes& changes);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };
    std::unique_ptr<sqlite3, Closer> connection_;
};

} // namespace platform
