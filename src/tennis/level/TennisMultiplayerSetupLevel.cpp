/*
 * Lays out a figure picker and a racket picker for each of two players, and passes their signals
 * on as the level's own, so that a listener needs no access to the pickers. The constructor makes
 * the pickers, because `construct` already connects to them; placing them waits for
 * `initializeLevel`, which reads the size of the stage.
 */
#include "tennis/level/TennisMultiplayerSetupLevel.h"

#include "tennis/display/RacketStatsDisplay.h"

namespace tennis {
namespace {

using platform::ObjectParams;

constexpr int PICKER_GROUP = 5;
/// From the middle of the stage, and from its bottom edge.
constexpr int SIDE_OFFSET = 140;
constexpr int PLAYER_LIFT = 137;
constexpr int RACKET_BELOW_PLAYER = 80;

} // namespace

TennisMultiplayerSetupLevel::TennisMultiplayerSetupLevel(ruze::ALevelScreen* parentScreen)
    : BasicLevel(parentScreen), playerPicker1_(make<TennisPlayerPickerMP>(1, ObjectParams{.group = PICKER_GROUP})),
      playerPicker2_(make<TennisPlayerPickerMP>(2, ObjectParams{.group = PICKER_GROUP})),
      racketPicker1_(make<RacketPickerMP>(1, ObjectParams{.group = PICKER_GROUP})),
      racketPicker2_(make<RacketPickerMP>(2, ObjectParams{.group = PICKER_GROUP})) {}

// The lambda keeps `to` by reference, so that signal must live as long as the connection. The
// argument is passed on by reference too, so listeners get the picker's own object.
template <class Argument>
void TennisMultiplayerSetupLevel::relay(Signal<Argument&>& from, Signal<Argument&>& to) {
    from.add(this, [&to](Argument& argument) { to.dispatch(argument); });
}

void TennisMultiplayerSetupLevel::construct() {
    BasicLevel::construct();
    relay(playerPicker1_->onReleased_Sig, onPlayer1Clicked_Sig);
    relay(playerPicker2_->onReleased_Sig, onPlayer2Clicked_Sig);
    relay(playerPicker1_->onPlayerChange_Sig, onPlayer1Changed_Sig);
    relay(playerPicker2_->onPlayerChange_Sig, onPlayer2Changed_Sig);
    relay(racketPicker1_->onRacketClicked_Sig, onRacket1Clicked_Sig);
    relay(racketPicker2_->onRacketClicked_Sig, onRacket2Clicked_Sig);
    relay(racketPicker1_->onRacketChange_Sig, onRacket1Changed_Sig);
    relay(racketPicker2_->onRacketChange_Sig, onRacket2Changed_Sig);
}

void TennisMultiplayerSetupLevel::initializeLevel() {
    BasicLevel::initializeLevel();
    // On a stage 800 wide the middle is 400, and the two sides stand at 260 and 540.
    const int middle = half(stage()->stageWidth());
    addSide(playerPicker1_, racketPicker1_, middle - SIDE_OFFSET);
    addSide(playerPicker2_, racketPicker2_, middle + SIDE_OFFSET);
}

void TennisMultiplayerSetupLevel::addSide(const Ref<TennisPlayerPickerMP>& player, const Ref<RacketPickerMP>& racket,
                                          double x) {
    // On a stage 600 high the player stands at 463 and the racket at 543, which is 57 above the
    // bottom edge.
    const double y = stage()->stageHeight() - PLAYER_LIFT;
    player->setPosition({x, y});
    racket->setPosition({x, y + RACKET_BELOW_PLAYER});
    racket->racketStatsDisplay().setVisible(false);
    add(player);
    add(racket);
}

} // namespace tennis
