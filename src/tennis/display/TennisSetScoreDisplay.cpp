/*
 * Builds a score board of two names, a serving marker and a row of set cells, and keeps it in step
 * with one match. Construction writes the games in directly and leaves colours, names and marker
 * to `updateDisplay()`, which also animates the games on later calls. Disposal lets go of the
 * match, after which an update does nothing.
 */
#include "tennis/display/TennisSetScoreDisplay.h"

#include "ruze/display/Picture.h"
#include "tennis/display/SetScoreCell.h"
#include "tennis/gameSetup/TMatch.h"

namespace tennis {

namespace {

constexpr double MARKER_X = 7;
constexpr double MARKER_GAP = 6;
constexpr double NAME_WIDTH = 104;
constexpr double NAME_HEIGHT = 26;

} // namespace

TennisSetScoreDisplay::TennisSetScoreDisplay(Ref<TMatch> match) : match_(std::move(match)) {}

void TennisSetScoreDisplay::construct() {
    Sprite::construct();
    addChild(ruze::makeImage("score_bg"));
    servingMarker_ = addChild(ruze::makeImage("ball"));
    servingMarker_->setX(MARKER_X);

    // From left to right: with a ball 20 wide, the names start at 7 + 20 + 6 = 33 and the cells at
    // 33 + 104 = 137.
    const double nameX = MARKER_X + servingMarker_->width() + MARKER_GAP;
    cells_ = SetScoreCell::addRow(*this, nameX + NAME_WIDTH, match_->minSetsToWin());
    p1NameTF_ = addChild(makeScoreBoardNameField(NAME_WIDTH, NAME_HEIGHT, "Player 1"));
    p1NameTF_->setPosition(nameX, SetScoreCell::P1_ROW_Y);
    p2NameTF_ = addChild(makeScoreBoardNameField(NAME_WIDTH, NAME_HEIGHT, "Player 2"));
    p2NameTF_->setPosition(nameX, SetScoreCell::P2_ROW_Y);

    // Set without animation, so the update below animates to games that are already shown.
    for (std::size_t set = 0; set < cells_.size(); ++set)
        cells_[set]->setGames(gamesOf(PlayerIdx::PLAYER1, set), gamesOf(PlayerIdx::PLAYER2, set));
    updateDisplay();
}

void TennisSetScoreDisplay::onDispose() {
    match_.reset();
    Sprite::onDispose();
}

int TennisSetScoreDisplay::gamesOf(int playerIdx, std::size_t setIndex) const {
    const auto& sets = match_->sets();
    // With two sets begun, index 2 is the first to count as not played.
    return setIndex < sets.size() ? sets[setIndex]->gamesWon(playerIdx) : SetScoreCell::NOT_PLAYED;
}

void TennisSetScoreDisplay::updateDisplay() {
    if (!match_) return;
    const auto& sets = match_->sets();
    for (std::size_t set = 0; set < cells_.size(); ++set) {
        cells_[set]->animateGames(gamesOf(PlayerIdx::PLAYER1, set), gamesOf(PlayerIdx::PLAYER2, set));
        const bool wonByPlayer1 = set < sets.size() && sets[set]->winner() == PlayerIdx::PLAYER1;
        // Green covers everything but a set won by player 1: one won by player 2, one still in
        // play and one not begun.
        cells_[set]->setBackground(wonByPlayer1 ? SetScoreCell::RED : SetScoreCell::GREEN);
    }
    p1NameTF_->setText(scoreBoardName(match_->player1ID()));
    p2NameTF_->setText(scoreBoardName(match_->player2ID()));

    const TextField& server = match_->currentServicePlayer() == PlayerIdx::PLAYER1 ? *p1NameTF_ : *p2NameTF_;
    // Centred on the server's name: a field at 30 and 26 high puts a ball of 20 at 33.
    servingMarker_->setY(server.y() + half(server.height() - servingMarker_->height()));
}

} // namespace tennis
