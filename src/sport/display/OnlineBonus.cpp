/*
 * Builds the bonus line's text field with the bare label, and the full text that begins with it.
 */
#include "sport/display/OnlineBonus.h"

#include "platform/runtime/Device.h"
#include "sport/display/Skin.h"

namespace sport {
namespace {

constexpr const char* LABEL = "Online Bonus: ";

} // namespace

Ref<TextField> makeOnlineBonusLine() {
    return makeText({.width = 200, .height = 50, .text = LABEL, .fontSize = 17, .color = 0x000000, .bold = true});
}

// For 50 coins, the text ends in "50" when connected and in "0 (Available: 50)" otherwise.
std::string onlineBonusText(int cash) {
    const std::string amount = std::to_string(cash);
    return LABEL + (platform::hasNetworkConnection() ? amount : "0 (Available: " + amount + ")");
}

} // namespace sport
