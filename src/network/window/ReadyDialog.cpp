/*
 * Shows a question above a button and, once the button is pressed, swaps the question for a
 * waiting text and signals the answer. construct() creates the parts and places the text area;
 * animateIn() derives the button's position and the panel's size from it. onReadyPressed() leaves
 * the window open, so closing it is up to the code that uses the dialog.
 */
#include "network/window/ReadyDialog.h"

#include "ruze/display/Button.h"
#include "ruze/utils/RenderUtils.h"
#include "sport/display/Skin.h"

namespace network {
namespace {

using platform::make;
using ruze::RenderUtils;

constexpr const char* QUESTION = "Are you ready to play?";
constexpr const char* WAITING = "Waiting for other player(s)";

constexpr int TEXT_WIDTH = 200;
constexpr int TEXT_HEIGHT = 25;
constexpr double TEXT_TOP_INSET = 3;
constexpr double TEXT_SIZE = 13;
constexpr platform::Color TEXT_BACKGROUND = 0xD8D8D8;
constexpr platform::Color TEXT_COLOR = 0x404040;

constexpr int BUTTON_WIDTH = 80;
constexpr int BUTTON_HEIGHT = 30;
constexpr platform::Color BUTTON_UP = 0x3C8D2F;
constexpr platform::Color BUTTON_DOWN = 0x2B6A21;
constexpr platform::Color BUTTON_OVER = 0x4CA83D;
constexpr double BUTTON_TEXT_SIZE = 16;
/// Between the text and the button, and below the button.
constexpr double GAP = 10;

} // namespace

ReadyDialog::ReadyDialog(double barrierAlpha, platform::Value params) : ExternalWindow(std::move(params)) {
    setBarrierAlpha(barrierAlpha);
    setCloseOnBarrierClick(false);
}

void ReadyDialog::construct() {
    ExternalWindow::construct();
    setBackground(sport::makePanel());

    // The grey strip and the text share one sprite, so that they are placed together and the
    // layout can measure from a single origin.
    textArea_ = graphics()->addChild(make<platform::Sprite>());
    textArea_->addChild(make<platform::Image>(RenderUtils::getTexture(TEXT_WIDTH, TEXT_HEIGHT, TEXT_BACKGROUND)));
    textField_ = textArea_->addChild(make<platform::TextField>(platform::TextField::Params{
        .width = TEXT_WIDTH,
        .height = TEXT_HEIGHT - TEXT_TOP_INSET,
        .text = QUESTION,
        .fontName = sport::GAME_FONT,
        .fontSize = TEXT_SIZE,
        .color = TEXT_COLOR,
    }));
    // The field is shorter by the same inset, 25 - 3 = 22, so its lower edge still meets that of
    // the strip.
    textField_->setY(TEXT_TOP_INSET);
    textArea_->setPosition(offsetX, offsetY);
    textArea_->setTouchable(false);

    readyButton_ = graphics()->addChild(make<ruze::Button>(ruze::Button::Params{
        .upState = RenderUtils::getTexture(BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_UP),
        .downState = RenderUtils::getTexture(BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_DOWN),
        .overState = RenderUtils::getTexture(BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_OVER),
        .text = "Ready",
        .releaseCallback = {this, &ReadyDialog::onReadyPressed},
    }));
    readyButton_->setFont(sport::GAME_FONT, BUTTON_TEXT_SIZE);
    readyButton_->setFontColor(platform::COLOR_WHITE);
}

// The text field goes before the sprite that contains it, and the base class comes last.
void ReadyDialog::onDispose() {
    platform::disposeAndReset(textField_);
    platform::disposeAndReset(textArea_);
    platform::disposeAndReset(readyButton_);
    ExternalWindow::onDispose();
}

// Reads the live text field, so it needs construct() to have run and the dialog not to be
// disposed. It returns the question before the press and the waiting text after it.
const std::string& ReadyDialog::text() const { return textField_->text(); }

// With the text area at (20, 10) and a button of 80 by 30, the button lands at x 20 + 60 = 80 and
// y 10 + 25 + 10 = 45. The panel then becomes 240 wide and 45 + 30 + 10 = 85 high.
void ReadyDialog::animateIn() {
    readyButton_->setPosition(textArea_->x() + platform::half(TEXT_WIDTH - readyButton_->width()),
                              textArea_->y() + TEXT_HEIGHT + GAP);
    background()->setSize(TEXT_WIDTH + 2 * offsetX, readyButton_->y() + readyButton_->height() + GAP);
    centerGraphics();
    ExternalWindow::animateIn();
}

void ReadyDialog::onReadyPressed() {
    // Tests and sets the flag in one step, before the dispatch, so a repeated press or a listener
    // that leads back here signals nothing more.
    if (std::exchange(readied_, true)) return;
    readyButton_->setEnabled(false);
    textField_->setText(WAITING);
    onReadySet_Sig.dispatch();
}

} // namespace network
