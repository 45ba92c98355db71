/*
 * Builds a split-screen level from the settings in the parameters; when there are none, it asks
 * for default ones that put one player on WASD and the other on the arrows.
 */
#include "tennis/screen/TennisSplitScreenMultiplayerScreen.h"

#include "tennis/level/TennisLevelSettings.h"
#include "tennis/level/TennisSplitScreenLevel.h"

namespace tennis {

Ref<ruze::ALevel> TennisSplitScreenMultiplayerScreen::createLevel(const Value& params) {
    using Settings = TennisLevelSettings;
    Ref<Settings> settings = params["settings"].object<Settings>();
    if (!settings) {
        settings = Settings::getLevelSettings(Settings::MATCH_SPLIT_SCREEN_MP, 0, Settings::CONTROLS_WASD,
                                              Settings::CONTROLS_ARROWS);
    }
    return make<TennisSplitScreenLevel>(this, settings);
}

} // namespace tennis
