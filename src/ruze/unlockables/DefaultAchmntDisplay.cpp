/*
 * Shows an achievement as a coloured circle and, while the pointer is over it, a roll-over that
 * the tiles share. The tile listens for a hover on itself, then swaps that listener for one on its
 * parent, which also hears of touches outside the tile and so can tell when the hover ends. The
 * shared state names the tile that showed the roll-over last, and a tile hides it only while it is
 * that one.
 */
#include "ruze/unlockables/DefaultAchmntDisplay.h"

#include "platform/display/Display.h"
#include "ruze/unlockables/DefaultAchmntRollOver.h"
#include "ruze/unlockables/IAchievement.h"
#include "ruze/utils/RenderUtils.h"

namespace ruze {
namespace {

constexpr int TILE_RADIUS = 10;
constexpr Color UNLOCKED_COLOR = 0x008000;
constexpr Color LOCKED_COLOR = 0xFF0000;

// The reference to the showing tile is weak, so the shared state does not keep a removed tile
// alive.
struct SharedRollOver {
    DisplayClass rollOverClass = displayClass<DefaultAchmntRollOver>;
    Ref<Object> instance;
    Weak<DefaultAchmntDisplay> shownBy;
};

} // namespace

void DefaultAchmntDisplay::setDefaultAchRollOverClass(DisplayClass rollOverClass) {
    // Takes effect when the next instance is made; a roll-over that already exists stays in use
    // until it is disposed.
    classState<SharedRollOver>().rollOverClass = rollOverClass;
}

Ref<Object> DefaultAchmntDisplay::rollOverSharedInstance() {
    auto& shared = classState<SharedRollOver>();
    if (!shared.instance || shared.instance->isDisposed()) shared.instance = shared.rollOverClass();
    return shared.instance;
}

void DefaultAchmntDisplay::construct() {
    Sprite::construct();
    initialize();
    addEventListener(TouchEvent::TOUCH, this, &DefaultAchmntDisplay::onTouch);
}

void DefaultAchmntDisplay::onDispose() {
    // The roll-over is shared, and would be disposed with whatever it is left in.
    if (classState<SharedRollOver>().shownBy.get() == this) onPopUpHide();
    popUp_.reset();
    achievement_.reset();
    Sprite::onDispose();
}

void DefaultAchmntDisplay::setAchievement(const Ref<IAchievement>& achievement) {
    achievement_ = achievement;
    resetDisplay();
}

void DefaultAchmntDisplay::resetDisplay() {
    if (!achievement_) return;
    const Color color = achievement_->unlocked() ? UNLOCKED_COLOR : LOCKED_COLOR;
    setGraphic(make<Image>(RenderUtils::getCircleTexture(TILE_RADIUS, color)));
}

void DefaultAchmntDisplay::setGraphic(const Ref<DisplayObject>& graphic) {
    // Setting the same graphic again must not dispose it, as it is about to be added back.
    if (graphic_.get() != graphic.get()) disposeAndReset(graphic_);
    graphic_ = graphic;
    if (graphic_) addChild(graphic_);
}

void DefaultAchmntDisplay::setPopUp(const Ref<Object>& popUp) {
    // Both checks come before the assignment, so a rejected value leaves the former pop-up in
    // place.
    if (!popUp.as<IAchievementDisplay>())
        throw Error(
            "Error:(DefaultAchmntDisplay.popUp setter) value does not implement IAchievementDisplay interface!");
    if (!popUp.as<DisplayObject>())
        throw Error("Error:(DefaultAchmntDisplay.popUp setter) value is not a DisplayObject");
    popUp_ = popUp.as<DisplayObject>();
}

void DefaultAchmntDisplay::onTouch(TouchEvent& event) {
    if (!parent() || !event.getTouch(this, TouchPhase::HOVER)) return;
    // The two listeners are never active together: this one returns in onParentTouchCheckHoverEnd,
    // so one hover shows the roll-over once.
    removeEventListener(TouchEvent::TOUCH, this, &DefaultAchmntDisplay::onTouch);
    parent()->addEventListener(TouchEvent::TOUCH, this, &DefaultAchmntDisplay::onParentTouchCheckHoverEnd);
    onPopUpShow();
}

void DefaultAchmntDisplay::onParentTouchCheckHoverEnd(TouchEvent& event) {
    if (!parent() || event.interactsWith(this)) return;
    event.currentTarget()->removeEventListener(TouchEvent::TOUCH, this,
                                               &DefaultAchmntDisplay::onParentTouchCheckHoverEnd);
    addEventListener(TouchEvent::TOUCH, this, &DefaultAchmntDisplay::onTouch);
    // A pointer that went straight to the next tile has given that one the roll-over already.
    if (classState<SharedRollOver>().shownBy.get() == this) onPopUpHide();
}

void DefaultAchmntDisplay::onPopUpShow() {
    setPopUp(rollOverSharedInstance());
    // Claims the roll-over from the tile that had it, whose own hover end then leaves it alone.
    classState<SharedRollOver>().shownBy = this;
    popUp_.as<IAchievementDisplay>()->setAchievement(achievement_);
    const int stageWidth = platform::Display::current()->stage().stageWidth();
    popUp_->setPosition(position() + getCorrectPositionOffset(*this, *popUp_, stageWidth));
    popUp_->setVisible(true);
    if (parent()) parent()->addChild(popUp_);
}

void DefaultAchmntDisplay::onPopUpHide() {
    if (!popUp_) return;
    popUp_->setVisible(false);
    popUp_->removeFromParent();
}

Point DefaultAchmntDisplay::getCorrectPositionOffset(const DisplayObject& srcObject, const DisplayObject& destObj,
                                                     int stageWidth, int spacingY) {
    const Point origin = srcObject.localToGlobal({});
    const double centered = half(srcObject.width()) - half(destObj.width());
    const int left = toInt(origin.x + centered);
    // Take a tile 20 wide, a pop-up 100 wide and a stage of 800. Centred, the offset is 10 - 50 =
    // -40. With the tile at x = 5 the left edge would be -35, so the offset becomes 10 - 5 = 5 and
    // the pop-up starts at 10, the tile's middle. With the tile at 790 the right edge would be
    // 850, so the next line gives 800 - 790 - 100 = -90 and it ends at 800.
    Point offset{left < 0 ? half(srcObject.width()) - origin.x : centered, -(destObj.height() + spacingY)};
    if (left + destObj.width() > stageWidth) offset.x = stageWidth - origin.x - destObj.width();
    // Without room above, the pop-up goes below the tile at the same spacing.
    if (toInt(origin.y - destObj.height()) - spacingY < 0) offset.y = srcObject.height() + spacingY;
    return offset;
}

} // namespace ruze
