/*
 * Turns a store's map into JSON and stages it with the save file, which writes it later; clearing
 * stages a removal instead of an empty map's text.
 */
#include "platform/storage/LocalStore.h"

#include "platform/core/Json.h"
#include "platform/storage/SaveFile.h"

namespace platform {

Ref<LocalStore> LocalStore::open(const std::string& id) { return SaveFile::current().store(id); }

LocalStore::LocalStore(SaveFile& file, std::string id, Value data)
    : file_(&file), id_(std::move(id)), data_(std::move(data)) {}

void LocalStore::flush() { file_->stage(id_, toJson(data_)); }

void LocalStore::clear() {
    data_.asMap().clear();
    file_->stage(id_, std::nullopt);
}

} // namespace platform
