/*
 * Asks a yes/no question with two buttons above a quad that covers the stage. At first the no
 * button, the yes button and a touch that ends on the quad all lead to answer(), which switches
 * the buttons off, sends the signal and then disposes the dialog.
 */
#include "ruze/display/ConfirmationDialog.h"

#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"
#include "ruze/events/GameEvent.h"
#include "ruze/screen/Screen.h"

namespace ruze {
namespace {

// Over white, black at this alpha takes away about a quarter of one step in 8-bit colour, too
// little to see.
constexpr double BARRIER_ALPHA = 0.001;

} // namespace

ConfirmationDialog::ConfirmationDialog(const Params& params)
    : anchor_(params.position), params_(params.params), graphic_(make<Sprite>()),
      noBtn_(make<Button>(Button::Params{.icon = params.rejectIcon})),
      yesBtn_(make<Button>(Button::Params{.icon = params.confirmIcon})) {
    // Without a yes, only the no button and the barrier are left to the player, and both answer
    // no.
    yesBtn_->setEnabled(params.yesEnabled);
    yesBtn_->setVisible(params.yesEnabled);
}

void ConfirmationDialog::construct() {
    Sprite::construct();
    const Stage& area = platform::Display::current()->stage();
    // Added before the graphic, so it lies beneath the buttons and does not take their touches.
    const auto barrier = addChild(make<Quad>(area.stageWidth(), area.stageHeight(), platform::COLOR_BLACK));
    barrier->setAlpha(BARRIER_ALPHA);
    barrier->addEventListener(TouchEvent::TOUCH, this, &ConfirmationDialog::onBarrierTouch);

    noBtn_->setReleaseEventDispatchEnabled(false);
    noBtn_->setReleaseCallback({this, &ConfirmationDialog::answerNo});
    yesBtn_->setReleaseEventDispatchEnabled(false);
    yesBtn_->setReleaseCallback({this, &ConfirmationDialog::answerYes});

    graphic_->setPosition(anchor_);
    // The graphic is still empty here, so whatever a subclass adds to it now lies beneath the
    // buttons.
    initialize();
    graphic_->addChild(noBtn_);
    graphic_->addChild(yesBtn_);
    addChild(graphic_);
    updateGraphic();

    platform::Runtime::current().onKeyDown_Sig.add(this, &ConfirmationDialog::onKeyDown);
    addEventListener(Event::ADDED_TO_STAGE, this, &ConfirmationDialog::endWithScreen);
}

// Waits for the stage because the chain of parents is complete only then. The walk does not stop
// at the first Screen: with nested ones, the first to be deactivated ends the dialog.
void ConfirmationDialog::endWithScreen() {
    for (DisplayObject* holder = parent(); holder; holder = holder->parent())
        if (auto* screen = dynamic_cast<Screen*>(holder)) screen->onDeactivated_Sig.add(this, &Object::dispose);
}

void ConfirmationDialog::updateGraphic() {
    // With a spacing of 60 and a no button 80 wide, the buttons go to x = -110 and x = 30.
    noBtn_->setPosition(-noBtn_->width() - half(btnSpacing), 0);
    yesBtn_->setPosition(half(btnSpacing), 0);
}

void ConfirmationDialog::changeYesBtnResponse(Action action, const std::string& eventID,
                                              const std::string& releaseEvent) {
    // ACTION_NONE leaves the yes button without an answer, so a release no longer closes the
    // dialog. ACTION_NO makes it answer false.
    if (action == ACTION_NONE)
        yesBtn_->setReleaseCallback(nullptr);
    else
        yesBtn_->setReleaseCallback({this, [this, action] { answer(action == ACTION_YES); }});
    // The receivers of a "GAME_EVENT" read the action from its data, not from the button.
    yesBtn_->setUpReleaseEventDispatch(releaseEvent, eventID, true, Value::map({{GameEvent::TYPE_KEY, eventID}}));
}

void ConfirmationDialog::onBarrierTouch(TouchEvent& event) {
    if (event.getTouch(event.currentTarget(), TouchPhase::ENDED)) answerNo();
}

void ConfirmationDialog::answer(bool yes) {
    noBtn_->setEnabled(false);
    yesBtn_->setEnabled(false);
    onAnswerChosen_Sig.dispatch(yes, params_);
    // A receiver may already have taken the dialog off its parent, and then it is not disposed
    // here.
    if (parent()) dispose();
}

} // namespace ruze
