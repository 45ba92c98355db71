/*
 * Draws the games of both players for one set and supplies the helpers that score boards use for
 * names. Whenever the numbers are set or animated, fitNumbers scales and places them again, so
 * that wide numbers stay inside the background. The background texture and the visibility are left
 * to the board.
 */
#include "tennis/display/SetScoreCell.h"

#include "ruze/display/NumberDisplay.h"
#include "sport/display/Skin.h"
#include "sport/gameSetup/PlayerPresets.h"

#include <algorithm>

namespace tennis {

namespace {

using ruze::NumberDisplay;

// Indexed like `numbers_`: 0 is player 1 and 1 is player 2.
constexpr std::array ROWS_Y{SetScoreCell::P1_ROW_Y, SetScoreCell::P2_ROW_Y};
constexpr double NUMBER_SCALE = 0.8;
/// Keeps two digits off the cell's outline.
constexpr double SIDE_MARGIN = 3;
constexpr double NAME_FONT_SIZE = 18;

} // namespace

std::vector<Ref<SetScoreCell>> SetScoreCell::addRow(Sprite& board, double left, int setsToWin) {
    std::vector<Ref<SetScoreCell>> cells;
    // The loser can take at most one set fewer than the winner, so two sets to win need 3 cells
    // and three need 5.
    for (int index = 0; index < setsToWin * 2 - 1; ++index) {
        SetScoreCell& cell = *cells.emplace_back(board.addChild(make<SetScoreCell>()));
        // The width comes from the background that construct creates, so the cell must be
        // constructed by now.
        cell.setX(left + index * cell.background_->width());
    }
    return cells;
}

void SetScoreCell::construct() {
    Sprite::construct();
    background_ = addChild(ruze::makeImage(WHITE));
    for (Ref<NumberDisplay>& number : numbers_) {
        number = addChild(make<NumberDisplay>(
            NumberDisplay::Params{.maxDigits = 2, .registration = NumberDisplay::CENTER, .suffix = "b"}));
    }
    fitNumbers();
}

void SetScoreCell::setGames(int player1Games, int player2Games) {
    numbers_[0]->setNumber(player1Games);
    numbers_[1]->setNumber(player2Games);
    fitNumbers();
}

void SetScoreCell::animateGames(int player1Games, int player2Games) {
    numbers_[0]->numberAnimateTo(player1Games);
    numbers_[1]->numberAnimateTo(player2Games);
    fitNumbers();
}

void SetScoreCell::fitNumbers() {
    const double room = background_->width() - 2 * SIDE_MARGIN;
    for (std::size_t row = 0; row < numbers_.size(); ++row) {
        NumberDisplay& number = *numbers_[row];
        // With room for 24, digits 40 wide are scaled to 24 / 40 = 0.6, while digits 20 wide would
        // give 1.2 and are held at 0.8.
        const double scale = std::min(NUMBER_SCALE, room / number.visibleDigitsWidth());
        number.setScale(scale);
        // A number that is scaled down moves lower by half the height it lost, which keeps its
        // middle in line. At scale 0.6 and a full height of 40 that is 0.2 * 40 / 2 = 4.
        number.setPosition(background_->width() / 2, ROWS_Y[row] + (NUMBER_SCALE - scale) * number.maxSize().y / 2);
    }
}

void SetScoreCell::setGamesVisible(bool visible) {
    for (const Ref<NumberDisplay>& number : numbers_) number->setVisible(visible);
}

void SetScoreCell::setBackground(const char* textureName) { background_->setTexture(ruze::TextureArg(textureName)); }

std::string scoreBoardName(const std::optional<std::string>& playerID) {
    // An empty id counts as nobody, just like a missing one.
    return playerID && !playerID->empty() ? sport::PlayerPresets::getPlayerName(*playerID) : "-";
}

Ref<TextField> makeScoreBoardNameField(double width, double height, std::string text) {
    return sport::makeText({.width = width,
                            .height = height,
                            .text = std::move(text),
                            .fontSize = NAME_FONT_SIZE,
                            .hAlign = HAlign::LEFT,
                            .autoScale = true});
}

} // namespace tennis
