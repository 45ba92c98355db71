#pragma once

#include "sport/window/QuestionWindow.h"

namespace sport {

/// Asks whether to give the match up. Yes sends SURRENDER_CONFIRMED to the opener; every other way out answers no.
class SurrenderConfirmWindow : public QuestionWindow {
public:
    static constexpr const char* SURRENDER_WINDOW = "surrenderWnd";
    static constexpr const char* SURRENDER_CONFIRMED = "surrenderConf";
    static constexpr const char* SURRENDER_DECLINED = "surrenderDeclined";

    explicit SurrenderConfirmWindow(Value params = {});

    void animateIn() override { swingIn(); }

protected:
    void initialize() override;
};

} // namespace sport
