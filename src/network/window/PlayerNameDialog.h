#pragma once

#include "ruze/window/ExternalWindow.h"

namespace platform {
class TextArea;
class TextInput;
} // namespace platform

namespace ruze {
class Button;
}

namespace network {

/// Asks for the name under which the lobby shows the player: letters and digits, sixteen at most. "Continue" and Enter
/// answer with it; closing the window in any other way answers nothing. A touch on the barrier does not close it.
class PlayerNameDialog final : public ruze::ExternalWindow {
public:
    static constexpr std::size_t MAX_CHARS = 16;
    static constexpr const char* ALLOWED = "a-zA-Z0-9";
    /// Of the parameters: the name to show at first.
    static constexpr const char* NAME_KEY = "name";

    /// The name that the player chose.
    platform::Signal<const std::string&> onPlayerNameSet_Sig;

    /// Without a name in `params`, it offers "Player" and a number from 1 to 999.
    explicit PlayerNameDialog(double barrierAlpha = 0.3, platform::Value params = {});

    void animateIn() override;

    [[nodiscard]] platform::TextInput& input() const { return *input_; }
    [[nodiscard]] ruze::Button& continueButton() const { return *continueButton_; }

protected:
    void construct() override;
    void onDispose() override;

private:
    void onInputChange();
    void onEnter();
    void onContinue();

    platform::Ref<platform::TextArea> label_;
    platform::Ref<platform::TextInput> input_;
    platform::Ref<ruze::Button> continueButton_;
    bool answered_ = false;
};

} // namespace network
