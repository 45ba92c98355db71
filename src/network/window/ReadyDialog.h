#pragma once

#include "ruze/window/ExternalWindow.h"

namespace ruze {
class Button;
}

namespace network {

/// Asks, before a match between two devices, whether the player is ready, and waits for the other once they are.
/// A touch on the barrier does not close it; the back key does, like any window.
class ReadyDialog final : public ruze::ExternalWindow {
public:
    static constexpr double offsetX = 20;
    static constexpr double offsetY = 10;

    /// "Ready" was pressed; it can be, once.
    platform::Signal<> onReadySet_Sig;

    explicit ReadyDialog(double barrierAlpha = 0.3, platform::Value params = {});

    void animateIn() override;

    [[nodiscard]] ruze::Button& readyButton() const { return *readyButton_; }
    [[nodiscard]] const std::string& text() const;

protected:
    void construct() override;
    void onDispose() override;

private:
    void onReadyPressed();

    platform::Ref<platform::Sprite> textArea_;
    platform::Ref<platform::TextField> textField_;
    platform::Ref<ruze::Button> readyButton_;
    bool readied_ = false;
};

} // namespace network
