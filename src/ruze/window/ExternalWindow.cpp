/*
 * Builds a modal window in two stages: the constructor makes the empty barrier and content
 * sprites, and reaching the stage fills the barrier, stacks the two and runs initialize(). The
 * entrance then moves the content from below the stage to wherever initialize() left it. Back key,
 * barrier touch and close action all meet in requestClose(), which only signals the opener. As a
 * WindowHost the window can hold a child window, which gets keys first and is ended in
 * onDispose().
 */
#include "ruze/window/ExternalWindow.h"

#include "platform/display/Display.h"
#include "platform/runtime/KeyEvent.h"
#include "ruze/QelEngine.h"
#include "ruze/events/GameEvent.h"
#include "ruze/utils/CustomTween.h"

namespace ruze {
namespace {

constexpr double ENTRANCE_SECONDS = 0.4;
constexpr double ENTRANCE_TILT = degToRad(30);
/// The frames in which a window is built are slow ones; the entrance waits them out.
constexpr int ENTRANCE_FRAME_DELAY = 2;

const Stage& gameStage() { return platform::Display::current()->stage(); }

} // namespace

// Sprite is the first base and so is already built when WindowHost takes its reference.
ExternalWindow::ExternalWindow(Value params)
    : WindowHost(static_cast<DisplayObject&>(*this)), params_(std::move(params)), barrier_(make<Sprite>()),
      graphics_(make<Sprite>()) {}

void ExternalWindow::construct() {
    Sprite::construct();
    addEventListenerOnce(Event::ADDED_TO_STAGE, this, &ExternalWindow::onAddedToStage);
}

void ExternalWindow::onAddedToStage() {
    // The quad takes the stage's size and the colour as they are now; a later colour reaches it
    // through setBarrierColor().
    barrierQuad_ = make<Quad>(gameStage().stageWidth(), gameStage().stageHeight(), barrierColor_);
    barrier_->addChildAt(barrierQuad_, 0);
    barrier_->setAlpha(barrierAlpha_);
    barrier_->addEventListener(TouchEvent::TOUCH, this, &ExternalWindow::onBarrierTouch);
    addChildAt(barrier_, 0);
    addChild(graphics_);
    // Before initialize(), so that actions fired while the content is built are already heard.
    setListenToGameEvents(true);
    initialize();
}

void ExternalWindow::initialize() { centerGraphics(); }

void ExternalWindow::onDispose() {
    preventWindowClosing = false;
    onCloseRequest_Sig.dispatch();
    closeExternalWindow();
    // closeExternalWindow() asks the child window, which may refuse; this removes one that did.
    discardExternalWindow();
    setListenToGameEvents(false);
    params_ = {};
    onCloseRequest_Sig.removeAll();
    // Neither is a child of a window that never reached the stage.
    barrier_->dispose();
    graphics_->dispose();
    Sprite::onDispose();
}

QelEngine& ExternalWindow::engine() { return QelEngine::instance(); }

// Looks

void ExternalWindow::centerGraphics(bool useBounds) {
    const Rect bounds = graphics_->getBounds(this);
    // With graphics_ at 0, a stage 720 wide and content from 20 to 320, x becomes 360 - 150 = 210.
    // With useBounds it is 360 - 160 = 200, as the empty 20 on the left count as content.
    graphics_->setPosition(half(gameStage().stageWidth()) - half(useBounds ? bounds.right() : bounds.width),
                           half(gameStage().stageHeight()) - half(useBounds ? bounds.bottom() : bounds.height));
}

void ExternalWindow::animateIn() {
    const auto swing = make<CustomTween>(graphics_, ENTRANCE_SECONDS, "easeOut");
    swing->setFrameDelay(ENTRANCE_FRAME_DELAY);
    swing->onStart({this, [this] { displayClock().tween(barrier_, ENTRANCE_SECONDS).animate(ALPHA, barrierAlpha_); }});
    // Set on the sprite alone: barrierAlpha_ must keep the value that the fade ends at. The
    // barrier stays clear until the delayed swing starts.
    barrier_->setAlpha(0);
    startSwing(*swing);
}

void ExternalWindow::swingIn() { startSwing(*make<Tween>(graphics_, ENTRANCE_SECONDS, "easeOut")); }

void ExternalWindow::startSwing(Tween& swing) {
    // Reads the resting y as the target, so it must come before setY() moves the content below the
    // stage.
    swing.animate(Y, graphics_->y()).animate(ROTATION, 0);
    graphics_->setRotation(ENTRANCE_TILT);
    graphics_->setY(gameStage().stageHeight());
    displayClock().add(&swing);
}

void ExternalWindow::setBarrierAlpha(double alpha) {
    barrierAlpha_ = alpha;
    barrier_->setAlpha(alpha);
}

void ExternalWindow::setBarrierColor(Color color) {
    barrierColor_ = color;
    if (barrierQuad_) barrierQuad_->setColor(color);
}

void ExternalWindow::setBackground(const Ref<Scale9Image>& image) {
    background_ = image;
    graphics_->addChildAt(image, 0);
}

// Input

void ExternalWindow::requestClose() {
    if (!preventWindowClosing) onCloseRequest_Sig.dispatch();
}

void ExternalWindow::onBarrierTouch(TouchEvent& event) {
    if (!closeOnBarrierClick_ || !event.getTouch(barrier_, TouchPhase::BEGAN)) return;
    event.stopPropagation();
    requestClose();
}

void ExternalWindow::setListenToGameEvents(bool listen) {
    listenToGameEvents_ = listen;
    listenForActions(listen);
}

bool ExternalWindow::doGameAction(const std::string& action, const Value& params) {
    // In the base this action closes the child window; here it means the window itself.
    if (action != GameEvent::CLOSE_WINDOW) return WindowHost::doGameAction(action, params);
    requestClose();
    return true;
}

bool ExternalWindow::onMobileKeyPropagate(platform::KeyEvent& event) {
    // The child passes the key to its own child in the same way, so the innermost window decides
    // first, and a key consumed there never reaches this window's handler.
    return !windowConsumesKey(event) && onMobileKeyPressed(event);
}

bool ExternalWindow::onMobileKeyPressed(platform::KeyEvent& event) {
    if (event.keyCode != platform::KeyCode::BACK) return true;
    requestClose();
    return false;
}

void ExternalWindow::onMobileDeactivate() {
    if (ExternalWindow* child = openedExtWindow()) child->onMobileDeactivate();
}

void ExternalWindow::onMobileActivate() {
    if (ExternalWindow* child = openedExtWindow()) child->onMobileActivate();
}

} // namespace ruze
