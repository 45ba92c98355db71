#include "sport/window/QuestionWindow.h"

#include "sport/display/Skin.h"

namespace sport {
namespace {

constexpr double QUESTION_WIDTH = 400;
constexpr double QUESTION_HEIGHT = 100;

void dressAnswer(Button& button, const std::string& caption) {
    button.setTexture("btn_stredni_bg1");
    button.setText(caption);
    button.setFont(GAME_FONT, 24);
}

} // namespace

void QuestionWindow::showQuestion(const std::string& question, Button& decline) {
    TextField& field = *textField();
    field.setText(question);
    field.setFontName(GAME_FONT);
    field.setFontSize(28);
    field.setWidth(QUESTION_WIDTH);
    field.setHeight(QUESTION_HEIGHT);
    field.setPosition(offsetX, offsetY);

    dressAnswer(*yesBtn(), "Yes");
    dressAnswer(decline, "Cancel");
    const double buttonY = offsetY + QUESTION_HEIGHT + spacingY;
    yesBtn()->setPosition(offsetX, buttonY);
    decline.setPosition(offsetX + QUESTION_WIDTH - decline.width(), buttonY);

    setBackground(makePanel());
    background()->setSize(QUESTION_WIDTH + 2 * offsetX, buttonY + yesBtn()->height() + offsetY);
    centerGraphics();
}

} // namespace sport
