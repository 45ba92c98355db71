#pragma once

#include "ruze/window/ExternalWindow.h"
#include "tennis/Prelude.h"

#include <string>

namespace ruze {
class Button;
}

namespace tennis {

class BonusButton;

/// The break between two games of a cup match. It offers three different bonus items, drawn by lot: one for watching a
/// video and two for coins. Each can be had once.
class BonusWindow final : public ruze::ExternalWindow {
public:
    /// The game action on which a level opens the window.
    static constexpr const char* BONUS_WINDOW = "BONUS_WND";
    /// The actions of its buttons.
    static constexpr const char* CONTINUE = "CONTINUE";
    static constexpr const char* WATCH_FOR_BONUS = "WATCH_FOR_BONUS";
    static constexpr const char* BUY_BONUS_1 = "BUY_BONUS_1";
    static constexpr const char* BUY_BONUS_2 = "BUY_BONUS_2";

    explicit BonusWindow(double barrierAlpha = 0.5, Value params = {});

    bool doGameAction(const std::string& action, const Value& params = {}) override;

    /// The video's item and the two offers; there once the window has opened.
    [[nodiscard]] const std::string& bonus1ID() const { return bonus1ID_; }
    [[nodiscard]] BonusButton& offer1Btn() const { return *offer1Btn_; }
    [[nodiscard]] BonusButton& offer2Btn() const { return *offer2Btn_; }

private:
    void initialize() override;
    void drawOffers();
    void layOut();
    void watchVideo();
    void onVideoResult(bool success, const std::string& currency, int amount);
    void showWatchedResult(bool success);
    void buy(BonusButton& offer);

    std::string bonus1ID_;
    Ref<BonusButton> offer1Btn_;
    Ref<BonusButton> offer2Btn_;
    Ref<ruze::Button> watchBtn_;
    Ref<ruze::Button> closeBtn_;
};

} // namespace tennis
