/*
 * Builds a panel with a label, a text input and a button, and turns the typed name into one
 * signal. construct() creates the parts and fills in the first name; animateIn() lays them out, so
 * it needs construct() to have run. Typing switches the button on or off, while the button and
 * Enter both end in onContinue(). There answered_ lets a single answer through before the window
 * is asked to close.
 */
#include "network/window/PlayerNameDialog.h"

#include "platform/display/TextArea.h"
#include "platform/display/TextInput.h"
#include "ruze/display/Button.h"
#include "ruze/utils/Logger.h"
#include "ruze/utils/RenderUtils.h"
#include "ruze/utils/Utils.h"
#include "sport/display/Skin.h"

#include <cmath>

namespace network {
namespace {

using platform::make;
using ruze::RenderUtils;

constexpr const char* LABEL = "Enter player name";
constexpr const char* PROMPT = "Enter user name";
constexpr const char* DEFAULT_NAME_PREFIX = "Player";
constexpr int MAX_NAME_NUMBER = 999;

constexpr double INPUT_WIDTH = 200;
constexpr double LABEL_HEIGHT = 26;
constexpr double INPUT_HEIGHT = 32;
constexpr double LABEL_SIZE = 13;
constexpr double INPUT_SIZE = 14;
constexpr platform::Color TEXT_COLOR = 0x404040;
constexpr platform::Color INPUT_BACKGROUND = 0xFFFFFF;

constexpr int BUTTON_WIDTH = 80;
constexpr int BUTTON_HEIGHT = 30;
constexpr platform::Color BUTTON_UP = 0x2F7DF0;
constexpr platform::Color BUTTON_DOWN = 0x2361C0;
constexpr platform::Color BUTTON_OVER = 0x4C90F5;
constexpr double BUTTON_TEXT_SIZE = 15;
/// The panel's margin on either side of the input.
constexpr double SIDE = 20;
/// Above the label, between the parts and below the button.
constexpr double GAP = 10;

std::string offeredName(const platform::Value& params) {
    const std::string given = params[PlayerNameDialog::NAME_KEY].textOr("");
    if (!given.empty()) return given;
    // Scales the random value to 1 through MAX_NAME_NUMBER: 0.5 gives 499, hence "Player500". The
    // min keeps a value of exactly 1 at 999 instead of 1000.
    const int number = 1 + std::min(MAX_NAME_NUMBER - 1, static_cast<int>(ruze::Utils::fastRandom() * MAX_NAME_NUMBER));
    return DEFAULT_NAME_PREFIX + std::to_string(number);
}

} // namespace

PlayerNameDialog::PlayerNameDialog(double barrierAlpha, platform::Value params) : ExternalWindow(std::move(params)) {
    setBarrierAlpha(barrierAlpha);
    setCloseOnBarrierClick(false);
}

void PlayerNameDialog::construct() {
    ExternalWindow::construct();
    setBackground(sport::makePanel());

    label_ = graphics()->addChild(make<platform::TextArea>(platform::TextArea::Params{
        .width = INPUT_WIDTH,
        .height = LABEL_HEIGHT,
        .text = LABEL,
        .fontName = sport::GAME_FONT,
        .fontSize = LABEL_SIZE,
        .color = TEXT_COLOR,
        .hAlign = platform::HAlign::CENTER,
    }));
    label_->setTouchable(false);

    input_ = graphics()->addChild(make<platform::TextInput>(platform::TextInput::Params{
        .width = INPUT_WIDTH,
        .height = INPUT_HEIGHT,
        .prompt = PROMPT,
        .maxChars = MAX_CHARS,
        .restrict = ALLOWED,
        .fontName = sport::GAME_FONT,
        .fontSize = INPUT_SIZE,
        .color = TEXT_COLOR,
        .bold = true,
        .hAlign = platform::HAlign::CENTER,
        .background = INPUT_BACKGROUND,
    }));
    input_->onChange_Sig.add(this, &PlayerNameDialog::onInputChange);
    input_->onEnter_Sig.add(this, &PlayerNameDialog::onEnter);

    continueButton_ = graphics()->addChild(sport::makeButton(ruze::Button::Params{
        .upState = RenderUtils::getTexture(BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_UP),
        .downState = RenderUtils::getTexture(BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_DOWN),
        .overState = RenderUtils::getTexture(BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_OVER),
        .text = "Continue",
        .releaseCallback = {this, &PlayerNameDialog::onContinue},
    }));
    continueButton_->setReleaseEventDispatchEnabled(false);
    continueButton_->setFont(sport::GAME_FONT, BUTTON_TEXT_SIZE);
    continueButton_->setFontColor(platform::COLOR_WHITE);

    // Comes last because onInputChange() uses continueButton_, which must exist by the time the
    // text changes.
    input_->setText(offeredName(params()));
}

// Lets go of the parts before the base class disposes the window; input() and continueButton()
// must not be called afterwards.
void PlayerNameDialog::onDispose() {
    platform::disposeAndReset(label_);
    platform::disposeAndReset(input_);
    platform::disposeAndReset(continueButton_);
    ExternalWindow::onDispose();
}

// Stacks the parts from the top down, each placed from the one before, so the order matters. The
// label sits at y 10, the input at 10 + 26 = 36 and the button at 36 + 32 + 10 = 78. With a button
// of 80 by 30, its x is 20 + 60 = 80 and the panel measures 240 by 118.
void PlayerNameDialog::animateIn() {
    label_->setPosition(SIDE, GAP);
    input_->setPosition(SIDE, label_->y() + LABEL_HEIGHT);
    continueButton_->setPosition(input_->x() + platform::half(INPUT_WIDTH - continueButton_->width()),
                                 input_->y() + INPUT_HEIGHT + GAP);
    background()->setSize(INPUT_WIDTH + 2 * SIDE, continueButton_->y() + continueButton_->height() + GAP);
    // Centering follows the sizing of the background, so that it works with the final extent.
    centerGraphics();
    input_->setFocus(true);
    ExternalWindow::animateIn();
}

void PlayerNameDialog::onInputChange() { continueButton_->setEnabled(!input_->empty()); }

// Enter does not pass through the button, so its disabled state does not hold back an empty name;
// the text is tested here instead.
void PlayerNameDialog::onEnter() {
    ruze::Logger::log("[PlayerNameDialog] enter pressed");
    if (!input_->empty()) onContinue();
}

void PlayerNameDialog::onContinue() {
    if (answered_ || input_->empty()) return;
    // Set before the dispatch, so that a listener which leads back here cannot cause a second
    // answer.
    answered_ = true;
    // A copy, because a listener may dispose the dialog, and with it the input, while the name is
    // still being handed round.
    const std::string name = input_->text();
    onPlayerNameSet_Sig.dispatch(name);
    if (!isDisposed()) requestClose();
}

} // namespace network
