#pragma once

#include "ruze/screen/ALevelScreen.h"
#include "team/Prelude.h"

namespace team {

/// The team sport's main menu, in front of the stadium: the cup, two players on one device, the sound and the way
/// out.
class MenuScreen final : public ruze::ALevelScreen {
public:
    [[nodiscard]] Ref<ruze::ALevel> createLevel(const Value& params = {}) override;
    bool doGameAction(const std::string& action, const Value& params = {}) override;
    /// The back and home keys ask whether to leave the game.
    bool onMobileKeyPressed(platform::KeyEvent& event) override;

private:
    void construct() override;
};

} // namespace team
