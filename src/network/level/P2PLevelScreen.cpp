/*
 * Turns the screen's parameters into a `P2PLevel`, or into null when there is no usable mesh.
 */
#include "network/level/P2PLevelScreen.h"

#include "network/level/P2PLevel.h"
#include "network/pvp/FullMeshNetwork.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/level/LevelSettings.h"

namespace network {

platform::Ref<ruze::ALevel> P2PLevelScreen::createLevel(const platform::Value& params) {
    FullMeshNetwork* mesh = params["network"].object<FullMeshNetwork>();
    // A mesh disposed since the parameters were filled in counts as none, because the level builds
    // its codec on it at once.
    if (!mesh || mesh->isDisposed()) return nullptr;
    const platform::Ref<sport::LevelSettings> settings = params["settings"].object<sport::LevelSettings>();
    return platform::make<P2PLevel>(mesh, this, settings ? settings : sport::LevelSettings::getLevelSettings(),
                                    params["player1preset"].textOr(sport::PlayerPresets::DEFAULT),
                                    params["player2preset"].textOr(sport::PlayerPresets::DEFAULT));
}

} // namespace network
