/*
 * Builds the list of sibling games afresh from the settings at each call, one entry per record and
 * in their order.
 */
#include "ruze/display/button/promotion/CrossPromoLinks.h"

#include "platform/runtime/Settings.h"

namespace ruze {

std::vector<CrossPromoLinks> CrossPromoLinks::all() {
    std::vector<CrossPromoLinks> table;
    for (const platform::SettingsRecord& game : platform::Settings::records("siblingApps"))
        table.push_back({game.text("title"), game.text("link"), game.text("iosLink")});
    return table;
}

} // namespace ruze
