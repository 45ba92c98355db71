/*
 * Keeps a table from names to factories, which entries fill during static initialization and
 * createGame searches later.
 */
#include "drive/games/Games.h"

#include "platform/core/Error.h"

namespace drive {
namespace {

std::map<std::string, GameEntry::Factory>& entries() {
    // Built on first use, so entries in other source files can register in whatever order they are
    // initialized.
    static std::map<std::string, GameEntry::Factory> factories;
    return factories;
}

} // namespace

GameEntry::GameEntry(const char* name, Factory create) { entries()[name] = create; }

std::unique_ptr<Game> createGame(const std::string& name) {
    const auto found = entries().find(name);
    if (found == entries().end()) throw platform::Error("there is no application \"" + name + '"');
    return found->second();
}

} // namespace drive
