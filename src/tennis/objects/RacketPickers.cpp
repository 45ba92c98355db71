/*
 * Shows one racket with its stats and lock, and saves each arrow step under the picker's key.
 * setRacket() is the one place where the picture, panel and lock change together; the start, a
 * load and an arrow step all run through it. The concrete classes choose only the key and the
 * first racket, and the two-player one also widens the refresh.
 */
#include "tennis/objects/RacketPickers.h"

#include "platform/display/Display.h"
#include "tennis/display/PickerArrows.h"
#include "tennis/display/RacketStatsDisplay.h"
#include "tennis/gameData/TennisUserData.h"
#include "tennis/gameSetup/RacketPresets.h"

namespace tennis {
namespace {

/// Of the racket's grip, and of the lock on it.
constexpr int GRIP_Y = 35;
constexpr int PANEL_Y = -50;

ruze::DataStorage& commonData() { return TennisUserData::current().commonData(); }

const char* savedKeyOf(int playerNumber) {
    // Any number but 1 gets player 2's key.
    return playerNumber == 1 ? TUserDataPID::mpPickedRacket1 : TUserDataPID::mpPickedRacket2;
}

} // namespace

// Only the pointer to the key is kept, so the text must outlive the picker. The id may be unknown
// at this point; setRacket() replaces it during construct().
ARacketPicker::ARacketPicker(std::string name, const char* savedKey, std::string racketID,
                             const platform::ObjectParams& params)
    : SpriteObject(std::move(name), params), savedKey_(savedKey), racketID_(std::move(racketID)) {}

void ARacketPicker::construct() {
    SpriteObject::construct();
    graphics_ = make<Sprite>();
    centralGroup_ = graphics_->addChild(make<Sprite>());
    centralGroup_->setY(GRIP_Y);
    // The listener sits on the group of racket and lock, so a touch on the panel or the arrows is
    // no racket click.
    centralGroup_->addEventListener(TouchEvent::TOUCH, this, &ARacketPicker::onTouch);
    lockedIcon_ = centralGroup_->addChild(ruze::makeImage("ico_lock"));
    lockedIcon_->centerPivot();

    statsDisplay_ = graphics_->addChild(make<RacketStatsDisplay>());
    statsDisplay_->setY(PANEL_Y);
    graphics_->addChild(make<PickerArrows>(ruze::ButtonCallback{this, &ARacketPicker::previousRacket},
                                           ruze::ButtonCallback{this, &ARacketPicker::nextRacket}));
    setView(graphics_);
    setTouchable(true);
    // This comes last because it needs the panel, the central group and the lock icon.
    setRacket(racketID_);
}

void ARacketPicker::onDispose() {
    onRacketClicked_Sig.removeAll();
    onRacketChange_Sig.removeAll();
    graphics_->dispose();
    SpriteObject::onDispose();
}

void ARacketPicker::setRacket(const std::string& racketID) {
    const Racket* racket = RacketPresets::getRacket(racketID);
    // The default must be in the catalogue, since the result is used without another test.
    if (!racket) racket = RacketPresets::getRacket(RacketPresets::RACKET_DEFAULT);
    // The id of the racket found is stored, so an unknown id never stays in the picker. The
    // argument can be racketID_ itself, as in construct(), and so must not be read for the old id
    // after this line.
    racketID_ = racket->ID();
    statsDisplay_->displayRacketStats(racketID_);

    disposeAndReset(racketImage_);
    racketImage_ = ruze::makeImage(racket->textureName());
    racketImage_->centerPivot();
    // Index 0 keeps the racket beneath the lock, which was added earlier.
    centralGroup_->addChildAt(racketImage_, 0);
    lockedIcon_->setVisible(racket->locked());
}

// If the saved id is not in the catalogue the default is shown, but the store keeps the old value
// until the next arrow step.
void ARacketPicker::loadSavedRacket() { setRacket(commonData().getString(savedKey_)); }

void ARacketPicker::nextRacket() { pick(RacketPresets::getNextRacket(racketID_)); }

void ARacketPicker::previousRacket() { pick(RacketPresets::getPreviousRacket(racketID_)); }

void ARacketPicker::pick(const std::string& racketID) {
    setRacket(racketID);
    // racketID_ is saved and not the argument, so the store matches the racket shown even after a
    // fall back to the default.
    commonData().set(savedKey_, racketID_);
    commonData().flushData();
}

void ARacketPicker::updateStatsDisplay() { statsDisplay_->updateGraphic(); }

void ARacketPicker::onTouch(TouchEvent& event) {
    // Switching the picker off stops the cursor change and the click, but the arrows go on
    // working, as they do not look at this flag.
    if (!enabled_) return;
    platform::Display::current()->setCursor(event.interactsWith(centralGroup_) ? platform::Cursor::HAND
                                                                               : platform::Cursor::ARROW);
    if (event.getTouch(centralGroup_, TouchPhase::ENDED)) onRacketClicked_Sig.dispatch(*this);
}

// It starts on the racket given; the saved one appears only after loadSavedRacket().
RacketPicker::RacketPicker(std::string racketID, const platform::ObjectParams& params)
    : ARacketPicker("racketPicker", TUserDataPID::spPickedRacket, std::move(racketID), params) {}

RacketPickerMP::RacketPickerMP(int playerNumber, const platform::ObjectParams& params)
    : ARacketPicker("RacketPickerMP", savedKeyOf(playerNumber), commonData().getString(savedKeyOf(playerNumber)),
                    params) {}

// The whole racket is set again because the lock icon is updated only in setRacket(); refreshing
// the panel alone would leave an old lock showing.
void RacketPickerMP::updateStatsDisplay() { setRacket(racketID()); }

} // namespace tennis
