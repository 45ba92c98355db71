#pragma once

#include "ruze/window/ExternalWindow.h"
#include "sport/Prelude.h"

#include <string>
#include <vector>

namespace ruze {
class Button;
}

namespace sport {

/// The menu of a running match: a row of buttons on a panel, with a close button on its corner. The buttons' actions go
/// on to the level. A touch beside the panel does not close it.
class MatchOptionsWindow : public ruze::ExternalWindow {
public:
    static constexpr const char* OPTIONS_WINDOW = "OPT_WND";
    static constexpr const char* SINGLEPLAYER_PRESET = "sp";
    static constexpr const char* MULTIPLAYER_PRESET = "mp";

    explicit MatchOptionsWindow(std::string preset, Value params = {});

    [[nodiscard]] const std::string& preset() const { return preset_; }

protected:
    using Row = std::vector<Ref<ruze::Button>>;

    /// The buttons, of one size, from left to right. After the first, null leaves a place empty.
    [[nodiscard]] virtual Row createButtons() = 0;
    [[nodiscard]] static Ref<ruze::Button> makeActionButton(const std::string& icon, const std::string& action);

    void initialize() override;

private:
    std::string preset_;
};

} // namespace sport
