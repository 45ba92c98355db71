#pragma once

#include "ruze/screen/ALevelScreen.h"
#include "sport/Prelude.h"

#include <functional>
#include <string>

namespace sport {

class LevelSettings;

/// The persistent screen that hosts a match of two people on one device.
class SplitScreenMultiplayerScreen : public ruze::ALevelScreen {
public:
    static constexpr const char* SPLIT_SCREEN_MP_SCREEN = "SS_MP_SCREEN";

    /// Makes the level from the screen, the settings and the two roster ids.
    using LevelFactory = std::function<Ref<ruze::ALevel>(ruze::ALevelScreen*, const Ref<LevelSettings>&,
                                                         const std::string&, const std::string&)>;

    /// An application that shows this screen as it is names its split-screen level here.
    static void setLevelFactory(LevelFactory factory);

    /// Reads "settings", "player1preset" and "player2preset"; each has a default.
    [[nodiscard]] Ref<ruze::ALevel> createLevel(const Value& params = {}) override;

protected:
    void construct() override;
};

} // namespace sport
