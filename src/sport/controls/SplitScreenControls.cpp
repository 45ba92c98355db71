/*
 * Splits a level's touch input between two edge containers, each holding one control set. The
 * constructor does the whole set-up and keeps the stage rectangle in area_, which serves as the
 * camera bounds and as the area for both layouts. After that, doGameAction only lays out the left
 * set again.
 */
#include "sport/controls/SplitScreenControls.h"

#include "ruze/QelEngine.h"
#include "ruze/levels/ALevel.h"
#include "sport/controls/ControlSet.h"
#include "sport/gameData/UserData.h"
#include "sport/level/Scenery.h"
#include "sport/level/SplitScreenView.h"
#include "sport/window/ControlsWindow.h"

namespace sport {

namespace {

constexpr int LEFT_CHANNEL = 1;
constexpr double OPTIONS_BUTTON_Y = 10;

Rect stageArea() {
    const Stage& stage = ruze::QelEngine::instance().stage();
    return {0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
}

} // namespace

Ref<platform::View> SplitScreenControls::createView(ruze::ALevel& level) {
    const auto view = make<SplitScreenView>(level);
    view->setRootTouchable(false);
    return view;
}

// Members are initialised in the order of their declaration, so leftControls_ exists before
// leftSet_ is built into it.
SplitScreenControls::SplitScreenControls(ruze::ALevel& level, ControlSet& rightSet, DisplayObject& optionsBtn,
                                         const std::string& kickIcon)
    : area_(stageArea()), leftControls_(level.addChild(ControlSet::createEdgeContainer(ControlSet::Edge::LEFT))),
      rightControls_(level.addChild(ControlSet::createEdgeContainer(ControlSet::Edge::RIGHT))),
      leftSet_(make<ControlSet>(*leftControls_,
                                ControlSet::Params{.kickIcon = kickIcon, .channel = LEFT_CHANNEL, .nameSuffix = "2"})) {
    rightSet.changeContainer(*rightControls_);
    // The saved layouts are numbered from the right, unlike the players.
    rightSet.applyLayout(UserData::current().savedMP1ControlsLayout(), area_);
    leftSet_->applyLayout(UserData::current().savedMP2ControlsLayout(), area_);

    // The level must have its view by now, because the camera is reached through it.
    platform::Camera& camera = level.view()->camera();
    camera.setUp({.target = {}, .bounds = area_});
    camera.setParallaxMode(platform::Camera::PARALLAX_MODE_TOPLEFT);
    Scenery::fadeSkyTop(level);

    // On a stage 800 wide, a button 60 wide gets x = 370.
    optionsBtn.setPosition(half(area_.width - optionsBtn.width()), OPTIONS_BUTTON_Y);
}

// Only the set built here is disposed; the right one was passed in and stays the level's.
void SplitScreenControls::onDispose() {
    leftSet_->dispose();
    Object::onDispose();
}

// The action string is itself the layout id, and it is tried only when the params name the second
// player's controls.
bool SplitScreenControls::doGameAction(const std::string& action, const Value& params) {
    return params[ControlsWindow::CONTROLS_KEY].textOr("") == ControlsWindow::MULTI_PLAYER_CONTROLS_2 &&
           leftSet_->applyLayout(action, area_);
}

} // namespace sport
