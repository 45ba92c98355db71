/*
 * Hosts the split-screen match, whose level comes from a factory that the application registers.
 * The factory sits in state shared by the whole class, so it has to be set before createLevel
 * runs, though not before a screen is made.
 */
#include "sport/screen/SplitScreenMultiplayerScreen.h"

#include "ruze/levels/ALevel.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/level/LevelSettings.h"

namespace sport {

namespace {

struct LevelSlot {
    SplitScreenMultiplayerScreen::LevelFactory factory;
};

} // namespace

void SplitScreenMultiplayerScreen::setLevelFactory(LevelFactory factory) {
    classState<LevelSlot>().factory = std::move(factory);
}

// The screen starts out inactive and hidden, after the base has built it.
void SplitScreenMultiplayerScreen::construct() {
    ALevelScreen::construct();
    deactivateScreen();
    hideScreen();
}

Ref<ruze::ALevel> SplitScreenMultiplayerScreen::createLevel(const Value& params) {
    const LevelFactory& factory = classState<LevelSlot>().factory;
    // With no factory registered the result is null, so a caller must be ready for that.
    if (!factory) return nullptr;
    const Ref<LevelSettings> settings = params["settings"].object<LevelSettings>();
    // Settings that are missing from the parameters are replaced by the shared LevelSettings.
    return factory(this, settings ? settings : LevelSettings::getLevelSettings(),
                   params["player1preset"].textOr(PlayerPresets::DEFAULT),
                   params["player2preset"].textOr(PlayerPresets::DEFAULT));
}

} // namespace sport
