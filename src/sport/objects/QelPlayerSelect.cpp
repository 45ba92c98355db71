/*
 * Builds a menu figure from hands, body, head and a lock icon in one sprite, and turns touches on
 * it into signals and hand animations. The first touch event over the enabled figure starts a
 * hover: the hands wave, and a second listener goes to the sprite's parent. That listener ends the
 * hover with the first event that no longer involves the figure.
 */
#include "sport/objects/QelPlayerSelect.h"

#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "ruze/assets/AAssets.h"
#include "sport/gameSetup/Player.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/objects/FigureParts.h"
#include "sport/objects/FixedHands.h"

namespace sport {
namespace {

/// Down from the head's centre.
constexpr double BODY_TOP = 25;
constexpr double SHOULDERS = 28;
constexpr int ARM_OFFSET = 7;
/// Down from the body's centre.
constexpr double LOCK_OFFSET = 5;

constexpr int GREETING_DEGREES = 30;
constexpr double GREETING_FRAMES = 15;

} // namespace

// The id is read back through name(), because by then the parameter has been moved into the base.
QelPlayerSelect::QelPlayerSelect(std::string playerID, const platform::ObjectParams& params)
    : SpriteObject(std::move(playerID), params), player_(&rosterEntryOf(name())), graphics_(make<Sprite>()) {
    hands_ = graphics_->addChild(
        make<FixedHands>(FixedHands::Params{.textureName = player_->armTextureName(), .xOffset = ARM_OFFSET}));
    hands_->setY(SHOULDERS);
    bodyImage_ = graphics_->addChild(createCenteredImage(player_->bodyTextureName()));
    // With a centred pivot this puts the top edge at BODY_TOP: a body 40 high has pivotY 20, so y
    // is 45 and its top 25.
    bodyImage_->setY(bodyImage_->pivotY() + BODY_TOP);
    headImage_ = graphics_->addChild(createCenteredImage(player_->headTextureName()));

    lockedIcon_ = graphics_->addChild(make<Image>(ruze::AAssets::getTexture("ico_lock")));
    // The icon's centre ends up LOCK_OFFSET below the body's: with the body at 45 and an icon 20
    // high, y is 40 and the centre 50.
    lockedIcon_->setPosition(-half(lockedIcon_->width()), bodyImage_->y() - half(lockedIcon_->height()) + LOCK_OFFSET);
    setLocked(player_->locked());

    graphics_->addEventListener(TouchEvent::TOUCH, this, &QelPlayerSelect::onTouch);
    setView(graphics_);
    setRegistration(platform::Registration::TOP_LEFT);
    setTouchable(true);
    setUpdateCallEnabled(true);
}

void QelPlayerSelect::onDispose() {
    onPressed_Sig.removeAll();
    onReleased_Sig.removeAll();
    onRolledOver_Sig.removeAll();
    onRolledOut_Sig.removeAll();
    graphics_->removeChildren(true);
    SpriteObject::onDispose();
}

// The look-up comes before any change, so a failed one leaves the figure as it was. player_ is not
// touched: name() and the look follow the new id, player() does not.
bool QelPlayerSelect::changePlayer(const std::string& playerID) {
    const Player* entry = PlayerPresets::getPlayer(playerID);
    if (!entry) return false;

    setName(playerID);
    setLocked(entry->locked());
    dressAs(*entry, *headImage_, *bodyImage_, *hands_);
    return true;
}

int QelPlayerSelect::feetHeight() const { return toInt(bodyImage_->y() + half(bodyImage_->height())); }

bool QelPlayerSelect::locked() const { return lockedIcon_->visible(); }

void QelPlayerSelect::setLocked(bool locked) { lockedIcon_->setVisible(locked); }

void QelPlayerSelect::setCelebrate(bool celebrate) {
    celebrate_ = celebrate;
    if (celebrate)
        hands_->setCelebrateAnimation();
    else
        hands_->setNoAnimation();
}

// Crying and celebrating keep separate flags but drive the same hands, so the later call decides
// what these do. The head follows cry_ in update().
void QelPlayerSelect::setCry(bool cry) {
    cry_ = cry;
    if (cry)
        hands_->setCryAnimation();
    else
        hands_->reset();
}

void QelPlayerSelect::setIsSelected(bool selected) {
    isSelected_ = selected;
    setCelebrate(selected);
}

void QelPlayerSelect::setVisible(bool visible) {
    SpriteObject::setVisible(visible);
    hands_->setVisible(visible);
}

void QelPlayerSelect::update(double timeDelta) {
    SpriteObject::update(timeDelta);
    if (hands_->visible()) hands_->update(timeDelta);
    updateHead(*headImage_, cry_);
}

void QelPlayerSelect::onTouch(TouchEvent& event) {
    if (!enabled_) return;

    const bool involved = event.interactsWith(graphics_);
    // A set hoverParent_ means that a hover is running, so further touches neither wave again nor
    // add a second listener.
    if (involved && !hoverParent_ && graphics_->parent()) beginHover();
    platform::Display::current()->setCursor(involved && useHandCursor_ ? platform::Cursor::HAND
                                                                       : platform::Cursor::ARROW);

    const Touch* touch = event.getTouch(graphics_);
    if (!touch) return;
    if (touch->phase() == TouchPhase::BEGAN) onPressed_Sig.dispatch(*this);
    if (touch->phase() == TouchPhase::ENDED) onReleased_Sig.dispatch(*this);
}

void QelPlayerSelect::beginHover() {
    hoverParent_ = graphics_->parent();
    hoverParent_->addEventListener(TouchEvent::TOUCH, this, &QelPlayerSelect::onTouchWhileHovered);
    onRolledOver_Sig.dispatch(name());
    hands_->animationWave(GREETING_DEGREES, GREETING_FRAMES);
}

// Does not ask for enabled_, so a figure disabled during a hover still ends it.
void QelPlayerSelect::onTouchWhileHovered(TouchEvent& event) {
    if (event.interactsWith(graphics_)) return;

    hoverParent_->removeEventListener(TouchEvent::TOUCH, this, &QelPlayerSelect::onTouchWhileHovered);
    hoverParent_.reset();
    onRolledOut_Sig.dispatch(name());
    // Replaces the greeting wave: a selected figure celebrates again, another one rests its hands.
    setCelebrate(isSelected_);
}

} // namespace sport
