/*
 * Looks a key up in the default bundle of the game's locale manager; while there is no manager,
 * the fallback is returned.
 */
#include "ruze/utils/locale/Translate.h"

#include "ruze/Game.h"
#include "ruze/utils/locale/LocaleManager.h"

namespace ruze {

std::string translate(std::string_view key, std::string_view fallback) {
    const LocaleManager* locales = Game::localeManager();
    const std::string text = locales ? locales->getString(LocaleManager::DEFAULT_BUNDLE, key) : std::string();
    return text.empty() ? std::string(fallback) : text;
}

} // namespace ruze
