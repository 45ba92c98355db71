#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/runtime/Settings.h"
#include "ruze/QelEngine.h"
#include "ruze/display/BonusLine.h"
#include "ruze/screen/ScreenManager.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedServices.h"

#include <string>
#include <vector>

namespace support {

/// An application on the scripted services, started at its main menu, and the ways between its screens.
class ScreensTest : public RuntimeTest {
protected:
    /// A screen that has not come up within that many frames fails the test.
    explicit ScreensTest(int screenFrames) : screenFrames_(screenFrames) {}

    /// Starts the application that `makeApplication` makes, once the services are in place, at its main menu.
    template <class MakeApplication>
    void startAtMenu(MakeApplication makeApplication) {
        start([makeApplication] {
            ScriptedServices::install();
            platform::Settings::set("analytics.propertyID", "test");
            return makeApplication();
        });
        awaitScreen("scr_menu");
    }
    /// Closes the game and starts it again on the same saves.
    void startAgain() {
        restart();
        awaitScreen("scr_menu");
    }
    void awaitScreen(const std::string& id) {
        const auto isReady = [&] {
            return screens() && !screens()->isChanging() && screens()->activeScreenName() == id;
        };
        ASSERT_TRUE(until(isReady, screenFrames_)) << "waiting for " << id;
    }
    void changeTo(const std::string& id, const platform::Value& params = platform::Value::map()) {
        screens()->changeScreenTo(id, params);
        awaitScreen(id);
    }

    [[nodiscard]] static ruze::QelEngine& engine() { return ruze::QelEngine::instance(); }
    [[nodiscard]] static ruze::ScreenManager* screens() { return engine().screenManager(); }
    [[nodiscard]] static ScriptedServices& services() { return ScriptedServices::install(); }

    /// The amounts on the visible reward badges below that object, in the order they are drawn.
    [[nodiscard]] static std::vector<int> badgesOf(const platform::DisplayObject& root) {
        std::vector<int> amounts;
        collectBadges(root, amounts);
        return amounts;
    }

private:
    static void collectBadges(const platform::DisplayObject& object, std::vector<int>& amounts) {
        if (!object.visible()) return;
        if (const auto* badge = dynamic_cast<const ruze::BonusLine*>(&object)) amounts.push_back(badge->cash());
        if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object))
            for (const auto& child : container->children()) collectBadges(*child, amounts);
    }

    int screenFrames_;
};

} // namespace support
