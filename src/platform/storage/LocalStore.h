#pragma once

#include "platform/core/Value.h"

namespace platform {

class SaveFile;

/// One named map of values that outlives the run. Edits stay in memory until `flush()`.
class LocalStore final : public Object {
public:
    /// The store of that id in the current save file; empty when nothing was saved under it. Every opening of an id
    /// answers the same object, so its users drop their handle and never dispose it.
    [[nodiscard]] static Ref<LocalStore> open(const std::string& id);

    /// For `SaveFile`; everyone else calls `open`.
    LocalStore(SaveFile& file, std::string id, Value data);

    [[nodiscard]] const std::string& id() const { return id_; }
    /// The content: one and the same map for as long as the store lives.
    [[nodiscard]] const Value& data() const { return data_; }

    /// Takes a snapshot of the content, which reaches the disk at the end of this turn of the loop.
    void flush();
    /// Empties the content and, at the end of this turn, the saved copy.
    void clear();

private:
    Weak<SaveFile> file_;
    std::string id_;
    Value data_;
};

} // namespace platform
