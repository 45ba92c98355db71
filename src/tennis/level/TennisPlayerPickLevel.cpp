/*
 * Places one player picker and one racket picker on a segmented stage and moves the pair sideways
 * when the gender changes. Construction joins the pickers' signals to the level's own, and
 * initialisation sets the heights, which this level then leaves alone. The gender set-ups go from
 * a segment to its saved player, while showPlayer() goes from a player to the segment.
 */
#include "tennis/level/TennisPlayerPickLevel.h"

#include "sport/gameSetup/PlayerPresets.h"
#include "sport/level/HackedView.h"
#include "sport/level/MatchProps.h"
#include "tennis/gameSetup/RacketPresets.h"

namespace tennis {
namespace {

using platform::ObjectParams;
using sport::PlayerPresets;

constexpr int PICKER_GROUP = 5;
/// From the middle of the segment.
constexpr int PLAYER_GAP = 80;
constexpr int RACKET_OFFSET = 180;
/// From the ground.
constexpr int RACKET_LIFT = 45;

} // namespace

// The pickers are made here, so both accessors are valid as soon as the constructor has run.
TennisPlayerPickLevel::TennisPlayerPickLevel(ruze::ALevelScreen* parentScreen)
    : SegmentedLevel(parentScreen, SEGMENT_COUNT),
      playerPicker_(make<TennisPlayerPicker>(PlayerPresets::DEFAULT, ObjectParams{.group = PICKER_GROUP})),
      racketPicker_(make<RacketPicker>(RacketPresets::RACKET_DEFAULT, ObjectParams{.group = PICKER_GROUP})) {}

void TennisPlayerPickLevel::construct() {
    SegmentedLevel::construct();
    playerPicker_->onReleased_Sig.add(this, &TennisPlayerPickLevel::onPlayerClicked);
    playerPicker_->onPlayerChange_Sig.add(this,
                                          [this](APlayerPicker& picker) { onPlayerChanged_Sig.dispatch(picker); });
    racketPicker_->onRacketClicked_Sig.add(this, &TennisPlayerPickLevel::onRacketClicked);
    racketPicker_->onRacketChange_Sig.add(this, [this](Racket& racket) { onRacketChanged_Sig.dispatch(racket); });
}

Ref<platform::View> TennisPlayerPickLevel::createView() { return make<sport::HackedView>(*this); }

void TennisPlayerPickLevel::initializeLevel() {
    SegmentedLevel::initializeLevel();
    // The picker's y lies above its feet by feetHeight(). With the ground at 600 and a feet height
    // of 200, y becomes 400 and the feet meet the ground.
    playerPicker_->setY(groundTop() - playerPicker_->feetHeight());
    racketPicker_->setY(groundTop() - RACKET_LIFT);
    add(playerPicker_);
    add(racketPicker_);
    sport::addPlayerShadow(*this, "shadow", *playerPicker_, groundTop());
}

void TennisPlayerPickLevel::placePickers(Segment segment) {
    // The width is taken off so that x plus width ends 80 before the middle. For a middle of 500
    // and a width of 100, the figure gets x 320 and the racket 680.
    playerPicker_->setX(segmentCenter(segment) - playerPicker_->width() - PLAYER_GAP);
    racketPicker_->setX(segmentCenter(segment) + RACKET_OFFSET);
}

void TennisPlayerPickLevel::setUpMalePick() {
    placePickers(MALE_SEGMENT);
    // This can write to the store: when no saved player can be shown, the picker steps to the next
    // one and saves it.
    showPlayerGroup(PlayerPresets::MALE_PLAYERS);
}

void TennisPlayerPickLevel::setUpFemalePick() {
    placePickers(FEMALE_SEGMENT);
    showPlayerGroup(PlayerPresets::FEMALE_PLAYERS);
}

void TennisPlayerPickLevel::showPlayer(const std::string& playerID) {
    playerPicker_->setPlayer(playerID);
    placePickers(segmentOf(playerID));
}

TennisPlayerPickLevel::Segment TennisPlayerPickLevel::segmentOf(const std::string& playerID) {
    const sport::Player* player = PlayerPresets::getPlayer(playerID);
    // An unknown id gives a null player and falls to FEMALE_SEGMENT, as does a player of another
    // group. GROUP_SEGMENT is never returned.
    return player && player->groupID() == PlayerPresets::MALE_PLAYERS ? MALE_SEGMENT : FEMALE_SEGMENT;
}

} // namespace tennis
