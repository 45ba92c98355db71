/*
 * Lays one layer of buttons over the screen and handles what they have in common: sliding,
 * sharing, inviting and rewards. construct() builds the layer; subclasses supply the reactions to
 * back and next, the picture and the offers. beginSlide() disables three buttons and sets
 * animating_, which stays set until endSlide() is called. Rewards are worked out from the
 * statistics at the time of each call, so a badge has to be refreshed after the count or flag
 * behind it changes. Both kinds of payment go through pay().
 */
#include "sport/screen/AResultsScreen.h"

#include "platform/runtime/KeyEvent.h"
#include "ruze/Game.h"
#include "ruze/QelEngine.h"
#include "ruze/display/SoundButton3S.h"
#include "ruze/levels/ALevel.h"
#include "ruze/unlockables/AchievementManager.h"
#include "sport/display/ShareBtnSprite.h"
#include "sport/display/Skin.h"
#include "sport/gameData/Currency.h"
#include "sport/gameData/UserData.h"

namespace sport {
namespace {

using platform::KeyCode;

constexpr double BUTTONS_TRAVEL = 100;

/// Any larger or lower, the share badge would reach off the stage, or under the invite button.
constexpr double BADGE_SCALE = 0.7;
constexpr Point SHARE_BADGE_POSITION{134, 32};
constexpr Point INVITE_BADGE_POSITION{130, 40};
constexpr double INVITE_BADGE_TILT = degToRad(-25);
constexpr int COUNTED_INVITATIONS = 10;
constexpr int LATER_INVITE_COINS = 100;

bool isHardwareKey(int keyCode) {
    return keyCode == KeyCode::HOME || keyCode == KeyCode::MENU || keyCode == KeyCode::SEARCH ||
           keyCode == KeyCode::BACK;
}

} // namespace

void AResultsScreen::construct() {
    ALevelScreen::construct();
    // The layer has to exist before the two calls below, which hang their buttons in it, and these
    // before the registrations, which use them.
    buttonsSprite_ = addChild(make<Sprite>());
    addNavigationButtons();
    addSocialButtons();
    registerActiveObject(soundsBtn_);
    registerActiveObject(shareBtn_);
}

void AResultsScreen::addNavigationButtons() {
    soundsBtn_ = buttonsSprite_->addChild(makeSoundButton());
    backBtn_ = buttonsSprite_->addChild(
        makeButton({.texture = "btn_maly_bg1", .releaseCallback = {this, &AResultsScreen::onBackReleased}}));
    nextBtn_ = buttonsSprite_->addChild(
        makeButton({.texture = "btn_maly_bg1", .releaseCallback = {this, &AResultsScreen::onNextReleased}}));

    // Sound and next share this x. On a stage 800 wide, a button 60 wide goes to 730, which leaves
    // the margin of 10.
    const double right = engine().stage().stageWidth() - nextBtn_->width() - MARGIN;
    const double bottom = engine().stage().stageHeight() - nextBtn_->height() - MARGIN;
    soundsBtn_->setPosition(right, MARGIN);
    backBtn_->setPosition(MARGIN, bottom);
    nextBtn_->setPosition(right, bottom);
}

// A finger that went down on back or next before the screen was left still ends its touch there, once the screen's
// level is gone.
void AResultsScreen::onBackReleased() {
    if (currentLevel()) onBackBtnPressed();
}

void AResultsScreen::onNextReleased() {
    if (currentLevel()) onNextBtnPressed();
}

void AResultsScreen::addSocialButtons() {
    const auto socialButtons = buttonsSprite_->addChild(make<Sprite>());
    // Support decides over the container alone, so the invite button's own visibility can be
    // switched without showing it where sharing is unsupported.
    socialButtons->setVisible(SocialShare::isSupported());

    shareFace_ = make<ShareBtnSprite>("btn_share", 0);
    shareFace_->rewardDisplay()->setScale(BADGE_SCALE);
    shareFace_->rewardDisplay()->setPosition(SHARE_BADGE_POSITION);
    shareBtn_ = socialButtons->addChild(
        makeButton({.texture = "btn_flag_bg1", .releaseCallback = {this, &AResultsScreen::onShareBtnPressed}}));
    shareBtn_->setPosition(MARGIN, MARGIN);
    // Measured before the icon goes in, because the badge would enlarge the bounds and push the
    // invite button down.
    const double belowShare = shareBtn_->bounds().bottom() + MARGIN;
    // The face is as large as the button, and its badge reaches beyond both.
    shareBtn_->setAlignIconToCenter(false);
    shareBtn_->setIcon(shareFace_);

    recommendBtn_ =
        socialButtons->addChild(makeButton({.texture = "btn_flag_bg1",
                                            .text = "Invite\nfriends",
                                            .releaseCallback = {this, &AResultsScreen::onInviteFriendPressed}}));
    recommendBtn_->setFont(GAME_FONT, 18);
    recommendBtn_->setPosition(MARGIN, belowShare);
    recommendBtn_->setVisible(false);
    recommendReward_ = recommendBtn_->addChild(make<CurrencyAddition>("ico_coin", LATER_INVITE_COINS));
    recommendReward_->setPosition(INVITE_BADGE_POSITION);
    recommendReward_->setScale(BADGE_SCALE);
    recommendReward_->setRotation(INVITE_BADGE_TILT);

    share_.onPosted_Sig.add(this, &AResultsScreen::onPhotoPosted);
    share_.onInvited_Sig.add(this, &AResultsScreen::onInvited);
}

void AResultsScreen::onTransitionRender() {
    if (ruze::ALevel* level = currentLevel()) level->update(0);
    ALevelScreen::onTransitionRender();
}

// Other keys pass untouched. A hardware key first closes an open external window; without one it
// goes back, unless a slide is running, when it does nothing.
bool AResultsScreen::onMobileKeyPressed(platform::KeyEvent& event) {
    if (!isHardwareKey(event.keyCode)) return true;
    event.preventDefault();
    if (openedExtWindow()) {
        closeExternalWindow();
        return true;
    }
    if (!animating_) onBackBtnPressed();
    return false;
}

// Slides

void AResultsScreen::beginSlide(Slide direction, Callback<> dressButtons) {
    setAnimating(true);
    // Two chained tweens take half the time each. For LEFT, away is -100: the buttons glide to
    // -100 and fade out, jump to 100 while transparent, get their new dress, and glide back to 0.
    const double away = static_cast<int>(direction) * BUTTONS_TRAVEL;
    const auto comeIn = make<Tween>(buttonsSprite_, SLIDE_SECONDS / 2, "easeOut");
    comeIn->animate(Sprite::X, 0)
        .animate(Sprite::ALPHA, 1)
        .onStart({this, [this, away, dressButtons = std::move(dressButtons)] {
                      buttonsSprite_->setX(-away);
                      dressButtons();
                  }});
    // Only this tween is started on the clock; the second one follows when it ends.
    displayClock()
        .tween(buttonsSprite_, SLIDE_SECONDS / 2, "easeIn")
        .animate(Sprite::X, away)
        .animate(Sprite::ALPHA, 0)
        .setNextTween(comeIn);
}

void AResultsScreen::endSlide() { setAnimating(false); }

void AResultsScreen::setAnimating(bool animating) {
    animating_ = animating;
    // Sound and invite stay enabled during a slide.
    for (Button* button : {backBtn_.get(), nextBtn_.get(), shareBtn_.get()}) button->setEnabled(!animating);
}

// Rewards

void AResultsScreen::pay(const Reward& reward) {
    if (reward.diamonds)
        Currency::getInstance().addDiamonds(reward.amount);
    else
        Currency::getInstance().addCoins(reward.amount);
}

void AResultsScreen::showOnBadge(CurrencyAddition& badge, const std::optional<Reward>& reward) {
    badge.setVisible(reward.has_value());
    // Without a reward the badge keeps its old icon and amount, unseen.
    if (!reward) return;
    badge.setCashIconTextureName(reward->diamonds ? "ico_diamant" : "ico_coin");
    badge.setCash(reward->amount);
}

void AResultsScreen::onShareBtnPressed() {
    SharePicture picture = sharePicture();
    // The subclass's own list of hidden things is kept, and the buttons are added to it.
    picture.hidden.emplace_back(buttonsSprite_);
    share_.shareScreen(picture);
}

bool AResultsScreen::isOpen(const std::optional<ShareOffer>& offer) {
    return offer && !UserData::current().perCupStats().getBool(offer->flag);
}

void AResultsScreen::showShareReward(const std::optional<ShareOffer>& offer) {
    showOnBadge(*shareFace_->rewardDisplay(), isOpen(offer) ? std::optional(offer->reward) : std::nullopt);
}

// The flag closes the offer for the rest of the cup, so a second picture posted for it returns at
// the first line and pays nothing.
void AResultsScreen::claimShareReward(const std::optional<ShareOffer>& offer) {
    if (!isOpen(offer)) return;
    pay(offer->reward);
    ruze::DataStorage& perCup = UserData::current().perCupStats();
    perCup.set(offer->flag, true);
    perCup.flushData();
    shareFace_->hideReward();
}

// The statistic is set before the check, which is skipped without an achievements manager.
void AResultsScreen::recordVictoryShared() {
    UserData::current().globalStats().set(UserDataGlobalPID::victoryShared, true);
    if (auto* achievements = ruze::Game::achievementsManager()) achievements->doOnDemandAchievements4Check();
}

void AResultsScreen::onInviteFriendPressed() { share_.invite(invitationTitle(), sharePicture().storeLink); }

// The count before the invitation decides: 0 pays the first reward, 1 to 9 pay LATER_INVITE_COINS,
// and from 10 on nothing is paid.
std::optional<AResultsScreen::Reward> AResultsScreen::nextInviteReward() const {
    const int invited = UserData::current().globalStats().getInt(UserDataGlobalPID::fbInvited);
    if (invited >= COUNTED_INVITATIONS) return std::nullopt;
    return invited == 0 ? firstInviteReward() : Reward{LATER_INVITE_COINS};
}

void AResultsScreen::resetInviteReward() { showOnBadge(*recommendReward_, nextInviteReward()); }

void AResultsScreen::onInvited() {
    // The reward has to be read before the count goes up; otherwise the first invitation would pay
    // the later amount. Once nothing is left to pay, the count no longer rises here.
    if (const auto reward = nextInviteReward()) {
        pay(*reward);
        UserData& userData = UserData::current();
        userData.globalStats().increment(UserDataGlobalPID::fbInvited);
        userData.globalStats().set(UserDataGlobalPID::fbInviteRewarded, true);
        userData.flushData();
    }
    // The button comes back with the next slide to the podium.
    resetInviteReward();
    recommendBtn_->setVisible(false);
}

} // namespace sport
