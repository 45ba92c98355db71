/*
 * Asks for a screen change by dispatching a game event from the source, with the target's id added
 * to the parameters.
 */
#include "sport/screen/ScreenID.h"

#include "ruze/window/WindowHost.h"

namespace sport {

void requestScreen(DisplayObject& source, const std::string& screenID, Value params) {
    if (params.isNull()) params = Value::map();
    params.set(ScreenID::SCREEN_KEY, screenID);
    ruze::dispatchGameEvent(source, ScreenID::CHANGE_SCREEN, std::move(params));
}

} // namespace sport
