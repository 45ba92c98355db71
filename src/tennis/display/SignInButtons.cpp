/*
 * Leads the player through signing in, syncing and viewing achievements with a single button.
 * takeStep starts the action for the current step, and the service's two result signals move the
 * step on. A successful sign-in goes straight on to the sync without another press, and a
 * successful sync brings up the leaderboards button.
 */
#include "tennis/display/SignInButtons.h"

#include "ruze/Game.h"
#include "ruze/display/Button.h"
#include "ruze/mobile/android/GoogleGamesUtils.h"

namespace tennis {
namespace {

using ruze::Button;

constexpr int GAP = 10;

ruze::GoogleGamesUtils& service() { return ruze::GoogleGamesUtils::getInstance(); }

} // namespace

void SignInButtons::construct() {
    Sprite::construct();
    signInBtn_ = service().getSignInButton();
    // Without a button no listener is added either, so the result handlers can rely on signInBtn_
    // being set.
    if (!signInBtn_) return;
    signInBtn_->setTexture("btn_maly_bg1");
    signInBtn_->setIcon("google_play");
    signInBtn_->setReleaseCallback({this, &SignInButtons::takeStep});
    addChild(signInBtn_)->setPosition(-signInBtn_->width(), -signInBtn_->height());

    leaderboardsBtn_ =
        addChild(make<Button>(Button::Params{.texture = "btn_maly_bg1",
                                             .icon = "btn_ico_winscreen",
                                             .releaseCallback = {this, [] { service().displayLeaderBoards(); }}}));
    leaderboardsBtn_->setPosition(signInBtn_->x() - GAP - leaderboardsBtn_->width(), signInBtn_->y());
    leaderboardsBtn_->setVisible(false);
    leaderboardsBtn_->setEnabled(false);

    service().onSignInResult_Sig.add(this, &SignInButtons::onSignInResult);
    service().onSyncToGoogleResult_Sig.add(
        this, [this](bool success, const platform::OnlineAchievements*) { onSyncResult(success); });
}

// During sign-in and sync the button waits for a result. Showing the achievements has no result
// handler to turn it back on, so there it stays enabled.
void SignInButtons::takeStep() {
    // The answer may come inside the call, so the button goes off first.
    signInBtn_->setEnabled(step_ == Step::SHOW_ACHIEVEMENTS);
    switch (step_) {
    case Step::SIGN_IN: service().signIn(); break;
    case Step::SYNC: service().syncAchievementsToGoogle(); break;
    case Step::SHOW_ACHIEVEMENTS: service().displayAchievements(); break;
    }
}

void SignInButtons::onSignInResult(bool success) {
    // Results that arrive in another step are ignored, so a repeated success can't start a second
    // sync.
    if (step_ != Step::SIGN_IN) return;
    // The step stays at SIGN_IN, so the next press tries again.
    if (!success) return signInBtn_->setEnabled(true);
    service().linkAchievementManager(ruze::Game::achievementsManager());
    signInBtn_->setIcon("btn_ico_restart");
    step_ = Step::SYNC;
    takeStep();
}

void SignInButtons::onSyncResult(bool success) {
    if (step_ != Step::SYNC) return;
    // The button comes back on after a failure too, and since the step is still SYNC, a press
    // repeats only the sync.
    signInBtn_->setEnabled(true);
    if (!success) return;
    step_ = Step::SHOW_ACHIEVEMENTS;
    signInBtn_->setIcon("achiev_bg2");
    leaderboardsBtn_->setVisible(true);
    leaderboardsBtn_->setEnabled(true);
}

} // namespace tennis
