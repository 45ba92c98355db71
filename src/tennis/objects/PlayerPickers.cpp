/*
 * Lets a menu figure be stepped through the roster and remembers the picks. Changes pass through
 * changePlayer(), which updates the figure, then the panel, then the listeners; saving is a
 * separate step taken by the arrows. The subclasses decide the range and the storage: the single
 * player's picker stays in one group and saves by gender, while the two-player one browses
 * everybody and saves by player number.
 */
#include "tennis/objects/PlayerPickers.h"

#include "sport/gameSetup/PlayerPresets.h"
#include "tennis/display/PickerArrows.h"
#include "tennis/display/TennisPlayerStatDisplay.h"
#include "tennis/gameData/TennisUserData.h"

namespace tennis {
namespace {

using sport::PlayerPresets;

constexpr int PANEL_Y = -50;

/// Null for a group that is no gender.
const char* savedKeyOf(std::string_view groupID) {
    if (groupID == PlayerPresets::MALE_PLAYERS) return TUserDataPID::malePlayer;
    if (groupID == PlayerPresets::FEMALE_PLAYERS) return TUserDataPID::femalePlayer;
    return nullptr;
}

std::string savedPlayerOf(int playerNumber) {
    const TennisUserData& saved = TennisUserData::current();
    // Any number but 1 reads player 2's pick.
    return playerNumber == 1 ? saved.savedMPPlayer1ID() : saved.savedMPPlayer2ID();
}

} // namespace

void APlayerPicker::construct() {
    QelPlayerSelect::construct();
    wrapper_ = make<Sprite>();
    // The figure is put under a wrapper with the panel and arrows, so that all three move as one
    // view.
    wrapper_->addChild(graphics());
    statDisplay_ = wrapper_->addChild(make<TennisPlayerStatDisplay>(playerID()));
    statDisplay_->setY(PANEL_Y);
    arrows_ = wrapper_->addChild(make<PickerArrows>(ruze::ButtonCallback{this, &APlayerPicker::previousPlayer},
                                                    ruze::ButtonCallback{this, &APlayerPicker::nextPlayer}));
    setView(wrapper_);
}

void APlayerPicker::onDispose() {
    onPlayerChange_Sig.removeAll();
    QelPlayerSelect::onDispose();
    wrapper_->dispose();
}

bool APlayerPicker::changePlayer(const std::string& playerID) {
    // A change that the base refuses leaves the panel alone and sends no signal.
    if (!QelPlayerSelect::changePlayer(playerID)) return false;
    statDisplay_->displayPlayerStats(playerID);
    onPlayerChange_Sig.dispatch(*this);
    return true;
}

void APlayerPicker::nextPlayer() {
    changePlayer(PlayerPresets::getNextPlayerFromGroup(playerID(), browsedGroup(), false));
    // What gets saved is playerID(), the player now shown, so a refused change saves the old one
    // again.
    savePick();
}

void APlayerPicker::previousPlayer() {
    changePlayer(PlayerPresets::getPrevPlayerFromGroup(playerID(), browsedGroup(), false));
    savePick();
}

bool APlayerPicker::selectEnabled() const { return arrows_->visible(); }

// The arrows' visibility is itself the setting; no separate flag is kept.
void APlayerPicker::setSelectEnabled(bool enabled) { arrows_->setVisible(enabled); }

void APlayerPicker::updateStatsDisplay() { statDisplay_->updateGraphic(); }

void TennisPlayerPicker::setPlayerGroup(const std::string& playerGroupID) {
    // The group must be set first, because nextPlayer() browses and saves by it.
    groupID_ = playerGroupID;
    const char* key = savedKeyOf(groupID_);
    // The step starts from the player shown now, and as an arrow step it also saves. It is taken
    // for a group without a key and for a saved id that is refused.
    if (!key || !changePlayer(TennisUserData::current().commonData().getString(key))) nextPlayer();
}

void TennisPlayerPicker::setPlayer(const std::string& playerID) {
    // An unknown id leaves the group as it was.
    if (const sport::Player* entry = PlayerPresets::getPlayer(playerID)) groupID_ = entry->groupID();
    changePlayer(playerID);
}

void TennisPlayerPicker::savePick() const {
    ruze::DataStorage& store = TennisUserData::current().commonData();
    if (const char* key = savedKeyOf(groupID_)) store.set(key, playerID());
    store.flushData();
}

// The first id comes from a free function that takes the number, since playerNumber_ is not yet
// set when the base is built.
TennisPlayerPickerMP::TennisPlayerPickerMP(int playerNumber, const platform::ObjectParams& params)
    : APlayerPicker(savedPlayerOf(playerNumber), params), playerNumber_(playerNumber) {}

void TennisPlayerPickerMP::construct() {
    APlayerPicker::construct();
    // This picker starts on its saved player without a change, so nothing else would have filled
    // the panel yet.
    statDisplay().updateGraphic();
}

// Going through changePlayer() also tells the listeners of onPlayerChange_Sig, if the base accepts
// the same id again. The copy keeps the argument independent of the picker's own id during the
// change.
void TennisPlayerPickerMP::updateStatsDisplay() { changePlayer(std::string(playerID())); }

void TennisPlayerPickerMP::savePick() const {
    TennisUserData& saved = TennisUserData::current();
    if (playerNumber_ == 1)
        saved.setSavedMPPlayer1ID(playerID());
    else
        saved.setSavedMPPlayer2ID(playerID());
}

} // namespace tennis
