#pragma once

#include "tennis/Prelude.h"

namespace ruze {
class Button;
}

namespace tennis {

/// The menu's way into the online achievement service, lying above and left of its origin. One button signs in, sends
/// the unlocks and from then on opens the achievements; a second then appears for the leaderboards. Where the service
/// is not supported there are no buttons.
class SignInButtons final : public Sprite {
private:
    /// What the main button does next.
    enum class Step { SIGN_IN, SYNC, SHOW_ACHIEVEMENTS };

    void construct() override;
    void takeStep();
    void onSignInResult(bool success);
    void onSyncResult(bool success);

    Ref<ruze::Button> signInBtn_;
    Ref<ruze::Button> leaderboardsBtn_;
    Step step_ = Step::SIGN_IN;
};

} // namespace tennis
