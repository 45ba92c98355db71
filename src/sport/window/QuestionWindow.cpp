/*
 * Dresses a confirmation window in the game's style and lays it out from the question downwards,
 * ending with a panel that fits around it.
 */
#include "sport/window/QuestionWindow.h"

#include "sport/display/Skin.h"

namespace sport {
namespace {

void dressAnswer(Button& button, const std::string& caption) {
    button.setTexture("btn_stredni_bg1");
    button.setText(caption);
    button.setFont(GAME_FONT, 24);
}

} // namespace

void QuestionWindow::showQuestion(const std::string& question, Button& decline, const Look& look) {
    TextField& field = *textField();
    field.setText(question);
    field.setFontName(GAME_FONT);
    field.setFontSize(look.fontSize);
    field.setWidth(look.width);
    field.setHeight(look.height);
    field.setPosition(offsetX, offsetY);

    dressAnswer(*yesBtn(), look.yesCaption);
    dressAnswer(decline, "Cancel");
    const double buttonY = offsetY + look.height + spacingY;
    yesBtn()->setPosition(offsetX, buttonY);
    // Lines the button up with the question's right edge. Its width is read after dressAnswer,
    // since the new texture may change it.
    decline.setPosition(offsetX + look.width - decline.width(), buttonY);

    setBackground(makePanel());
    // The offsets serve as margins on both sides: a question 400 wide with an offset of 20 needs
    // 440.
    background()->setSize(look.width + 2 * offsetX, buttonY + yesBtn()->height() + offsetY);
    centerGraphics();
}

} // namespace sport
