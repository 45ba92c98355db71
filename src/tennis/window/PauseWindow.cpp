/*
 * Shows a resume button and a sound button, and can hold back resuming for a time. The constructor
 * stores the delay in the params, initialize() reads it back and starts the timer, and the timer's
 * end allows resuming.
 */
#include "tennis/window/PauseWindow.h"

#include "ruze/QelEngine.h"
#include "ruze/display/SoundButton3S.h"
#include "ruze/events/GameEvent.h"
#include "sport/display/Skin.h"

namespace tennis {

namespace {

constexpr const char* DELAY_KEY = "delay";
constexpr double BARRIER_ALPHA = 0.6;
constexpr double SOUND_BUTTON_MARGIN = 10;

} // namespace

// Params that are not a map give way to an empty one, so that the delay can be stored under its
// key.
PauseWindow::PauseWindow(double delay, Value params)
    : ExternalWindow(params.isMap() ? std::move(params) : Value::map()) {
    this->params().set(DELAY_KEY, delay);
    setBarrierAlpha(BARRIER_ALPHA);
}

void PauseWindow::initialize() {
    resumeBtn_ =
        graphics()->addChild(sport::makeButton({.icon = "btn_ico_play", .gameAction = ruze::GameEvent::CLOSE_WINDOW}));
    centerGraphics();

    const auto soundBtn = addChild(sport::makeSoundButton());
    soundBtn->setPosition(engine().stage().stageWidth() - soundBtn->width() - SOUND_BUTTON_MARGIN, SOUND_BUTTON_MARGIN);

    const double delay = params()[DELAY_KEY].numberOr(0);
    if (delay <= 0) return;
    allowResuming(false);
    // Seconds become the timer's milliseconds: 1.5 gives 1500.
    timer_.setDelay(delay * 1000);
    timer_.onComplete_Sig.add(this, [this] { allowResuming(true); });
    timer_.start();
}

void PauseWindow::onDispose() {
    // Otherwise the timer could still run out and touch the button after disposal.
    timer_.stop();
    ExternalWindow::onDispose();
}

void PauseWindow::allowResuming(bool allow) {
    resumeBtn_->setVisible(allow);
    setCloseOnBarrierClick(allow);
}

} // namespace tennis
