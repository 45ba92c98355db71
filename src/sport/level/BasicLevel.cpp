/*
 * Builds a stadium scene of ground, scenery and camera, and opens the achievements window on
 * request. The constructor only settles which settings apply; `initializeLevel` does the building,
 * so a subclass must set the size members before that runs. One computed length serves the
 * terrain, the scenery and the camera's bounds, which keeps the three in step.
 */
#include "sport/level/BasicLevel.h"

#include "platform/display/Stage.h"
#include "platform/framework/Camera.h"
#include "platform/framework/Engine.h"
#include "platform/framework/PhysicsWorld.h"
#include "platform/framework/View.h"
#include "ruze/Game.h"
#include "ruze/unlockables/AchievementManager.h"
#include "sport/level/LevelSettings.h"
#include "sport/physx/Terrain.h"
#include "sport/window/AchWindow.h"

namespace sport {
namespace {

constexpr double SIMULATION_SPEED = 0.8;

} // namespace

BasicLevel::BasicLevel(ruze::ALevelScreen* parentScreen, LevelSettings* levelSettings)
    : ALevel(parentScreen),
      levelSettings_(levelSettings ? Ref<LevelSettings>(levelSettings) : LevelSettings::getLevelSettings()) {}

int BasicLevel::groundTop() { return platform::Engine::instance().stage().stageHeight() - Scenery::GROUND_HEIGHT; }

void BasicLevel::initializeLevel() {
    if (!requestedLvlSize_) {
        const int width = levelSettings_->levelWidth == -1 ? stage()->stageWidth() : levelSettings_->levelWidth;
        requestedLvlSize_ =
            Rect{.width = static_cast<double>(width), .height = static_cast<double>(stage()->stageHeight())};
    }
    // The multiplier applies to a requested size too: a width of 800 and a multiplier of 1.5 give
    // a length of 1200, while `requestedLvlSize_` stays at 800.
    const double length = toInt(requestedLvlSize_->width * levelSizeMultiplier_);
    physics()->setVisible(false);

    // The position is the middle of the box, so going half its height below `groundTop` puts its
    // upper edge exactly on that line.
    add(make<Terrain>("terrainFyzObj", platform::ObjectParams{.x = half(length),
                                                              .y = groundTop() + half(Scenery::GROUND_HEIGHT),
                                                              .width = length,
                                                              .height = Scenery::GROUND_HEIGHT}));
    scenery_ = Scenery::addForMenu(
        *this, {.segments = levelSizeMultiplier_, .width = length, .showSpectators = levelSettings_->showSpectators});

    platform::Camera& camera = view()->camera();
    camera.setUp({.target = {}, .bounds = Rect{.width = length, .height = requestedLvlSize_->height}});
    camera.setParallaxMode(platform::Camera::PARALLAX_MODE_TOPLEFT);
    setSimulationSpeed(SIMULATION_SPEED);
}

bool BasicLevel::doGameAction(const std::string& action, const Value& params) {
    if (action != "WND_ACHVMNTS") return ALevel::doGameAction(action, params);

    // There may be no manager; the window then opens without a list of achievements.
    const ruze::AchievementManager* manager = ruze::Game::achievementsManager();
    openExternalWindow(manager ? make<AchWindow>(manager->achievements()) : make<AchWindow>());
    return true;
}

} // namespace sport
