/*
 * Shows the score of a match, set by set, from the viewpoint of one player. Two kinds of match can
 * be linked, and resultOf turns either into the same Result, so show and the colour rules don't
 * need to know the source. Linking a match or changing the viewer redraws at once; for later
 * changes in the match, updateDisplay has to be called.
 */
#include "tennis/display/TennisCupSetScoreDisplay.h"

#include "ruze/display/Picture.h"
#include "tennis/gameSetup/TCupMatch.h"
#include "tennis/gameSetup/TMatch.h"

#include <algorithm>

namespace tennis {

namespace {

constexpr double NAME_WIDTH = 124;
constexpr double NAME_HEIGHT = 28;
constexpr const char* PLAIN_BOX = "score_bg";

} // namespace

struct TennisCupSetScoreDisplay::Result {
    std::optional<std::string> player1;
    std::optional<std::string> player2;
    std::optional<std::string> looser;
    int gamesPerSet = 0;
    /// By set; both are of one length.
    std::vector<int> player1Games{};
    std::vector<int> player2Games{};
};

TennisCupSetScoreDisplay::TennisCupSetScoreDisplay(int nOfSetsToWin, bool addNameTextFieldsToSelf)
    : nOfSetsToWin_(nOfSetsToWin), holdsNames_(addNameTextFieldsToSelf) {}

void TennisCupSetScoreDisplay::construct() {
    Sprite::construct();
    background_ = addChild(ruze::makeImage(PLAIN_BOX));
    p1NameTF_ = makeScoreBoardNameField(NAME_WIDTH, NAME_HEIGHT, "Player 1");
    p2NameTF_ = makeScoreBoardNameField(NAME_WIDTH, NAME_HEIGHT, "Player 2");
    placeNames();
    // If the names are not held here, they belong to no parent yet, and whoever uses the display
    // has to add them elsewhere.
    if (holdsNames_) {
        addChild(p1NameTF_);
        addChild(p2NameTF_);
    }
    // The cells start where the name column ends.
    cells_ = SetScoreCell::addRow(*this, localP1NameXOffset + NAME_WIDTH, nOfSetsToWin_);
}

// The name fields may not be children of this sprite, so they are disposed of by hand.
void TennisCupSetScoreDisplay::onDispose() {
    p1NameTF_->dispose();
    p2NameTF_->dispose();
    cupMatch_ = nullptr;
    match_ = nullptr;
    Sprite::onDispose();
}

void TennisCupSetScoreDisplay::placeNames() {
    p1NameTF_->setPosition(localP1NameXOffset, localP1NameYOffset);
    p2NameTF_->setPosition(localP2NameXOffset, localP2NameYOffset);
}

void TennisCupSetScoreDisplay::linkCupMatch(TCupMatch* match) {
    cupMatch_ = match;
    updateDisplay();
}

void TennisCupSetScoreDisplay::linkMatch(TMatch* match) {
    match_ = match;
    updateDisplay();
}

void TennisCupSetScoreDisplay::setPlayerID(std::optional<std::string> playerID) {
    playerID_ = std::move(playerID);
    updateDisplay();
}

void TennisCupSetScoreDisplay::updateDisplay() {
    // A cup match takes precedence over a plain one. With neither linked, the display keeps what
    // it last showed.
    if (cupMatch_) {
        show(resultOf(*cupMatch_));
    } else if (match_) {
        show(resultOf(*match_));
        // Names that are held elsewhere keep the position they were given there.
        if (holdsNames_) placeNames();
    }
}

TennisCupSetScoreDisplay::Result TennisCupSetScoreDisplay::resultOf(const TCupMatch& match) {
    return {match.player1ID(),     match.player2ID(),     match.looser(),
            match.nOfGamesToWin(), match.player1Scores(), match.player2Scores()};
}

TennisCupSetScoreDisplay::Result TennisCupSetScoreDisplay::resultOf(const TMatch& match) {
    Result result{match.player1ID(), match.player2ID(), match.looser(), match.minGamesPerSet()};
    // Both lists get one entry per set, which keeps them the same length, as show and
    // cellBackground expect.
    for (const Ref<TSet>& set : match.sets()) {
        result.player1Games.push_back(set->gamesWon(PlayerIdx::PLAYER1));
        result.player2Games.push_back(set->gamesWon(PlayerIdx::PLAYER2));
    }
    return result;
}

void TennisCupSetScoreDisplay::show(const Result& result) {
    for (std::size_t set = 0; set < cells_.size(); ++set) {
        SetScoreCell& cell = *cells_[set];
        // Sets beyond the end of the list have not begun. In a match of up to three sets with two
        // entries, the third cell is hidden and white.
        const bool played = set < result.player1Games.size();
        cell.setGames(played ? result.player1Games[set] : SetScoreCell::NOT_PLAYED,
                      played ? result.player2Games[set] : SetScoreCell::NOT_PLAYED);
        cell.setGamesVisible(played);
        // cellBackground indexes both lists by set, so it may only be called for a set that has
        // entries.
        cell.setBackground(played ? cellBackground(result, set) : SetScoreCell::WHITE);
    }
    background_->setTexture(ruze::TextureArg(boxBackground(result)));
    p1NameTF_->setText(scoreBoardName(result.player1));
    p2NameTF_->setText(scoreBoardName(result.player2));
}

bool TennisCupSetScoreDisplay::isViewer(const std::optional<std::string>& playerID) const {
    // Two empty optionals compare equal, so without the first test an undecided player would match
    // a viewer who was never set.
    return playerID && playerID == playerID_;
}

const char* TennisCupSetScoreDisplay::cellBackground(const Result& result, std::size_t set) const {
    const int games1 = result.player1Games[set];
    const int games2 = result.player2Games[set];
    // Only a set with a leader who has reached the required games gets a colour. With 6 required,
    // 5-3 and 6-6 stay white and 6-4 goes on to the checks below.
    if (games1 == games2 || std::max(games1, games2) < result.gamesPerSet) return SetScoreCell::WHITE;
    // Green means that the viewer won the set and red that the viewer lost it. A set between two
    // others stays white.
    if (isViewer(games1 > games2 ? result.player1 : result.player2)) return SetScoreCell::GREEN;
    return isViewer(games1 > games2 ? result.player2 : result.player1) ? SetScoreCell::RED : SetScoreCell::WHITE;
}

const char* TennisCupSetScoreDisplay::boxBackground(const Result& result) const {
    // This also covers a display without a viewer, for which isViewer is false for both players.
    if (!isViewer(result.player1) && !isViewer(result.player2)) return PLAIN_BOX;
    return isViewer(result.looser) ? "score_bg_lost" : "score_bg_win";
}

} // namespace tennis
