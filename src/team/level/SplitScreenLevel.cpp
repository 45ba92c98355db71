/*
 * Adapts the match level to two people sharing one screen by adding a second set of touch controls
 * and its own view. The base level builds the match first; extendedInitialisation then wraps the
 * existing controls and moves the clock. Actions are offered to the split controls before the base
 * level, and the left set is switched off at the end of a match and on again at a restart.
 */
#include "team/level/SplitScreenLevel.h"

#include "platform/framework/Engine.h"
#include "platform/framework/View.h"
#include "ruze/display/NumberDisplay.h"
#include "sport/controls/ControlSet.h"
#include "sport/controls/SplitScreenControls.h"
#include "sport/display/Skin.h"
#include "team/window/InAppWindow.h"
#include "team/window/OptionsWindow.h"

namespace team {
namespace {

/// Until the sky is drawn.
constexpr Color STAGE_COLOR = 0x4FBCFD;
/// Between the options button and the clock's digits below it.
constexpr double CLOCK_GAP = 15;

} // namespace

void SplitScreenLevel::construct() {
    Level::construct();
    // Set before initializeLevel, which keeps a size that is already there.
    setRequestedLvlSize(stageRect());
    // Comes after the base call, which sets a stage colour of its own.
    platform::Engine::instance().stage().setColor(STAGE_COLOR);
}

void SplitScreenLevel::onDispose() {
    disposeAndReset(splitControls_);
    Level::onDispose();
}

Ref<platform::View> SplitScreenLevel::createView() { return sport::SplitScreenControls::createView(*this); }

// Valid only once extendedInitialisation has made the split controls, and until onDispose.
sport::ControlSet& SplitScreenLevel::secondControls() const { return splitControls_->leftSet(); }

void SplitScreenLevel::extendedInitialisation() {
    Level::extendedInitialisation();
    splitControls_ = make<sport::SplitScreenControls>(*this, controls(), optionsBtn(), KICK_ICON);

    // With the button at y 10 and 40 high and the clock at 15, the drop is 10 + 40 + 15 - 15 = 50.
    // The digits land at 65, and the background moves by the same amount to stay aligned.
    const double drop = optionsBtn().y() + optionsBtn().height() + CLOCK_GAP - timeDisplay().y();
    timeDisplay().setY(timeDisplay().y() + drop);
    timerBkg().setY(timerBkg().y() + drop);
}

bool SplitScreenLevel::doGameAction(const std::string& action, const Value& params) {
    // With no window open, the action takes the normal route below.
    if (action == sport::SHOW_STORE_WINDOW && openedExtWindow()) {
        openedExtWindow()->openExternalWindow(make<InAppWindow>(params));
        return true;
    }
    // The base level sends its first action while it is still being built, when splitControls_ is
    // null.
    if (splitControls_ && splitControls_->doGameAction(action, params)) return true;
    return Level::doGameAction(action, params);
}

const char* SplitScreenLevel::optionsPreset() const { return OptionsWindow::MULTIPLAYER_PRESET; }

void SplitScreenLevel::onMatchEnded() {
    secondControls().setActive(false);
    Level::onMatchEnded();
}

void SplitScreenLevel::onRestartMatch() {
    secondControls().setActive(true);
    Level::onRestartMatch();
}

} // namespace team
