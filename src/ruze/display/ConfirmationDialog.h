#pragma once

#include "ruze/display/Button.h"

namespace platform {
struct KeyEvent;
} // namespace platform

namespace ruze {

/// A light yes/no question beside the control that asked it: two icon buttons over an invisible catcher, a tap on which
/// answers no. Its owner adds it to a screen or window. It disposes itself after its answer, and without one when its
/// screen is deactivated.
class ConfirmationDialog : public Sprite {
public:
    /// What the yes button answers.
    enum Action : int { ACTION_YES, ACTION_NO, ACTION_NONE };

    struct Params {
        Point position{};
        Picture confirmIcon{};
        Picture rejectIcon{};
        bool yesEnabled = true;
        Value params{};
    };

    /// True for yes, and the dialog's parameters.
    Signal<bool, const Value&> onAnswerChosen_Sig;
    /// The gap between the buttons, from the next `updateGraphic()` on.
    int btnSpacing = 60;

    explicit ConfirmationDialog(const Params& params);

    [[nodiscard]] Button* noBtn() const { return noBtn_; }
    [[nodiscard]] Button* yesBtn() const { return yesBtn_; }

    virtual void updateGraphic();
    /// Also makes the yes button fire an event, with `eventID` as its game action.
    void changeYesBtnResponse(Action action, const std::string& eventID,
                              const std::string& releaseEvent = "GAME_EVENT");

protected:
    void construct() override;

    /// Runs before the buttons are added to the graphic.
    virtual void initialize() {}
    virtual void onKeyDown(platform::KeyEvent& /*event*/) {}

    /// Holds the buttons and whatever a subclass adds.
    [[nodiscard]] Sprite& graphic() const { return *graphic_; }
    /// The position that the dialog was asked to stand at.
    [[nodiscard]] Point anchor() const { return anchor_; }

private:
    void answerYes() { answer(true); }
    void answerNo() { answer(false); }
    void answer(bool yes);
    void onBarrierTouch(TouchEvent& event);
    void endWithScreen();

    Point anchor_;
    Value params_;
    Ref<Sprite> graphic_;
    Ref<Button> noBtn_;
    Ref<Button> yesBtn_;
};

} // namespace ruze
