#pragma once

#include "ruze/display/Button.h"
#include "ruze/window/ExternalWindow.h"

#include <optional>

namespace ruze {

/// A question with up to three answer buttons. Closed without an answer, it gives its default one.
/// Subclasses give the buttons and the text their looks and places in `initialize()`.
class ConfirmationWindow : public ExternalWindow {
public:
    static constexpr int ANSWER_YES = 1;
    static constexpr int ANSWER_NO = -1;
    static constexpr int ANSWER_CANCEL = 0;

    struct Params {
        bool hasYesButton = false;
        bool hasNoButton = false;
        bool hasCancelButton = false;
        int defaultAnswer = ANSWER_CANCEL; ///< Any value that is no answer gives none.
        Value params{};
    };

    /// The answer and the window's parameters.
    Signal<int, const Value&> onAnswerChosen_Sig;

    explicit ConfirmationWindow(const Params& params);

    /// The game actions that follow the answers.
    void setUpGameEvents(std::optional<std::string> yes, std::optional<std::string> no = {},
                         std::optional<std::string> cancel = {});

    virtual void answerYes();
    virtual void answerNo();
    virtual void answerCancel();

    bool onClose() override;
    /// The back key gives the default answer.
    bool onMobileKeyPressed(platform::KeyEvent& event) override;

protected:
    static constexpr int offsetX = 10;
    static constexpr int offsetY = 10;
    static constexpr int spacingX = 5;
    static constexpr int spacingY = 10;

    void onDispose() override;
    void initialize() override;

    /// Null for a button that was not asked for.
    [[nodiscard]] Button* yesBtn() const { return yesBtn_; }
    [[nodiscard]] Button* noBtn() const { return noBtn_; }
    [[nodiscard]] Button* cancelBtn() const { return cancelBtn_; }
    /// The question; null before `initialize()`.
    [[nodiscard]] TextField* textField() const { return textField_; }
    [[nodiscard]] bool answerChosen() const { return answerChosen_; }

private:
    void giveAnswer(int answer, const std::optional<std::string>& gameEvent);
    /// False when the default is no answer.
    bool giveDefaultAnswer();

    Ref<Button> yesBtn_;
    Ref<Button> noBtn_;
    Ref<Button> cancelBtn_;
    Ref<TextField> textField_;
    std::optional<std::string> yesGameEvent_;
    std::optional<std::string> noGameEvent_;
    std::optional<std::string> cancelGameEvent_;
    int defaultAnswer_;
    bool answerChosen_ = false;
    bool closingWindow_ = false;
};

} // namespace ruze
