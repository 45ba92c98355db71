/*
 * Answers which screen and which window are up by asking the engine and the stage anew at each
 * call, with nothing cached. The screen queries share one test, so the name and the screen are
 * withheld together while screens change.
 */
#include "drive/games/FramedGame.h"

#include "platform/display/Display.h"
#include "ruze/QelEngine.h"
#include "ruze/screen/ScreenManager.h"
#include "ruze/window/ExternalWindow.h"

#include <cxxabi.h>

#include <cstdlib>

namespace drive {
namespace {

const ruze::ScreenManager* settledScreens() {
    const ruze::ScreenManager* screens = ruze::QelEngine::instance().screenManager();
    return screens && !screens->isChanging() ? screens : nullptr;
}

std::string plainNameOf(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    // The demangler returns null when it fails, and the raw name then stands in. Otherwise the
    // buffer comes from malloc and has to be freed here.
    const std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    // "ruze::ExternalWindow" becomes "ExternalWindow". Without a colon, rfind gives npos, and
    // adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

} // namespace

std::string FramedGame::screenId() const {
    const ruze::ScreenManager* screens = settledScreens();
    return screens ? screens->activeScreenName() : std::string();
}

std::string FramedGame::windowClass() const {
    const ruze::ExternalWindow* window = topWindow();
    return window ? plainNameOf(typeid(*window)) : std::string();
}

ruze::Screen* FramedGame::readyScreen() {
    const ruze::ScreenManager* screens = settledScreens();
    return screens ? screens->activeScreen() : nullptr;
}

ruze::ExternalWindow* FramedGame::topWindow() {
    ruze::ExternalWindow* top = nullptr;
    // Later children are drawn in front, so the last match wins.
    for (const auto& child : platform::Display::current()->stage().children())
        if (auto* window = child.as<ruze::ExternalWindow>()) top = window;
    return top;
}

} // namespace drive
