#pragma once

#include "sport/window/ChooserWindow.h"

namespace sport {

/// Lets the player pick one of the four touch-control layouts for one kind of match, and saves it at once.
class ControlsWindow : public ChooserWindow {
public:
    static constexpr const char* CONTROLS_WINDOW = "CTRL_WND";
    /// The control types, and the parameter under which the window's actions carry theirs.
    static constexpr const char* SINGLE_PLAYER_CONTROLS = "SP";
    static constexpr const char* MULTI_PLAYER_CONTROLS_1 = "MP1";
    static constexpr const char* MULTI_PLAYER_CONTROLS_2 = "MP2";
    static constexpr const char* CONTROLS_KEY = "controls";

    explicit ControlsWindow(std::string controlsType, double barrierAlpha = DEFAULT_BARRIER_ALPHA, Value params = {});

    /// A layout's id is saved and still travels on, so that a running match can lay its buttons out again.
    bool doGameAction(const std::string& action, const Value& params = {}) override;

protected:
    void initialize() override;

private:
    [[nodiscard]] std::string savedLayout() const;
    void saveLayout(const std::string& layout) const;

    std::string controlsType_;
};

} // namespace sport
