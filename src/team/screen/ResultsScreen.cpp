/*
 * Shows the standing of the cup as pages side by side: the group table, the bracket and, drawn by
 * the level, the podium. On activation preInitializeLevel picks the page from the state of the
 * cup, and onStateReady finishes what needs the level, such as the user's place. From then on the
 * buttons either slide to a neighbouring page or ask for another screen. view_ is the page at rest
 * and changes only on arrival or when a slide has ended, so code that runs during a slide is
 * handed its target page.
 */
#include "team/screen/ResultsScreen.h"

#include "platform/runtime/Settings.h"
#include "ruze/QelEngine.h"
#include "ruze/display/Button.h"
#include "ruze/utils/Utils.h"
#include "sport/display/Skin.h"
#include "sport/gameData/UserData.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/level/LevelSettings.h"
#include "sport/screen/ScreenID.h"
#include "sport/utils/OutsideServices.h"
#include "team/display/results/GroupStage.h"
#include "team/display/results/KOStage.h"
#include "team/gameSetup/Cup.h"
#include "team/gameSetup/CupProgress.h"
#include "team/gameSetup/TeamPresets.h"
#include "team/screen/PlayerPickScreen.h"

namespace team {
namespace {

using platform::Settings;
using sport::LevelSettings;
using sport::ScreenID;
using sport::SharePicture;
using sport::UserDataPerCupPID;

constexpr int GROUP_SHARE_COINS = 100;
constexpr int FIRST_INVITE_DIAMONDS = 1;

// Kept as class state, so a factory set once serves whichever screen starts the next match.
struct SettingsSlot {
    ResultsScreen::SettingsFactory factory;
};

// The cup state is read when a match starts: KO_STATE gets the knock-out settings, every other
// state those of the group. The controls stand in player order, the computer first and the user
// second, and startNextMatch names the presets in the same order.
Ref<LevelSettings> defaultMatchSettings() {
    return LevelSettings::getLevelSettings(Cup::cupState() == Cup::KO_STATE ? LevelSettings::MATCH_CUP_KO
                                                                            : LevelSettings::MATCH_CUP_GROUP,
                                           0, LevelSettings::CONTROLS_AI, LevelSettings::CONTROLS_ARROWS);
}

bool afterGroupStage() { return Cup::cupState() == Cup::KO_STATE || Cup::cupState() == Cup::ENDED_STATE; }

// Takes an int because View is private to the class. The ids must keep the order of View, 0 for
// the group, 1 for the bracket and 2 for the podium; any other number makes at() throw.
const char* idOf(int view) {
    constexpr std::array IDS{ResultsScreen::GROUP_SCREEN, ResultsScreen::KO_SCREEN, ResultsScreen::WINNER_SCREEN};
    return IDS.at(static_cast<std::size_t>(view));
}

} // namespace

// An empty factory brings the default settings back, since startNextMatch tests it before the
// call.
void ResultsScreen::setMatchSettingsFactory(SettingsFactory factory) {
    classState<SettingsSlot>().factory = std::move(factory);
}

void ResultsScreen::construct() {
    AResultsScreen::construct();
    const int width = engine().stage().stageWidth();
    koStageSprite_ = make<KOStage>();
    // Index 0 puts a page beneath what is there already, so the buttons stay on top and the group,
    // added last, lies lowest.
    addChildAt(koStageSprite_, 0);
    koStageSprite_->setX(width);
    koStageSprite_->updateResults();
    groupStageSprite_ = make<GroupStage>();
    addChildAt(groupStageSprite_, 0);

    playersBtn_ =
        buttonsSprite().addChild(sport::makeButton({.texture = "btn_maly_bg1",
                                                    .icon = "btn_ico_player",
                                                    .releaseCallback = {this, &ResultsScreen::onPlayersBtnPressed}}));
    // It can share the back button's place because the two are not shown together: at rest the
    // back button is hidden on the group page, and this one on the other two.
    playersBtn_->setPosition(backBtn().position());

    deactivateScreen();
    hideScreen();
}

Ref<ruze::ALevel> ResultsScreen::createLevel(const Value&) { return make<ResultsLevel>(this); }

ResultsLevel* ResultsScreen::resultsLevel() const { return dynamic_cast<ResultsLevel*>(currentLevel()); }

// Arrival

void ResultsScreen::preInitializeLevel(const Value&) {
    // A place from an earlier activation must not earn a reward here. Until onStateReady has read
    // the new one, shareOffer finds nothing for the podium.
    playerCupPosition_ = ResultsLevel::NO_POSITION;
    // Without a group there is no cup to show, and the view stays as the last activation left it.
    if (Cup::currentGroupID().empty()) return;
    groupStageSprite_->showGroup(Cup::currentGroupID());

    switch (Cup::cupState()) {
    case Cup::ENDED_STATE:
        Cup::setCurrentMatch(nullptr);
        setView(View::WINNER);
        koStageSprite_->updateResults();
        break;
    case Cup::KO_STATE:
        // Straight after the last group match, the group comes first.
        setView(Cup::currentCupLevel() == -1 ? View::GROUP : View::KO);
        koStageSprite_->updateResults();
        break;
    case Cup::GROUP_STATE: setView(View::GROUP); break;
    default: break;
    }
    placePages(view_);
    showButtonsOf(view_);
    setShareReward(view_);
    updateOnAnimEnd(view_);
}

void ResultsScreen::onStateReady() {
    ResultsLevel& level = *resultsLevel();
    if (Cup::cupState() == Cup::ENDED_STATE) {
        // The podium has to be built before its place code can be read, and the code must be known
        // before the share reward is worked out below.
        level.initWinnerScreen();
        playerCupPosition_ = level.playerCupPosition();
        resetInviteReward();
    }
    recommendBtn().setVisible(view_ == View::WINNER);
    level.jumpToSegment(static_cast<int>(view_));
    if (view_ == View::WINNER)
        level.showWinScreen();
    else
        level.hideWinScreen();
    // Repeated because the call in preInitializeLevel came before the place was known; without
    // this one the podium would offer nothing for sharing.
    setShareReward(view_);
    AResultsScreen::onStateReady();
}

void ResultsScreen::setView(View view) {
    view_ = view;
    visibleScreen_ = idOf(static_cast<int>(view));
}

// The three views

void ResultsScreen::placePages(View view) {
    // The pages move as one strip, each a stage width wide, and the view says by how many widths
    // it is shifted to the left. On a stage 960 wide the KO view gives an offset of -960, so the
    // group stands at -960 and the bracket at 0. For the podium they stand at -1920 and -960.
    const double width = engine().stage().stageWidth();
    const double offset = -static_cast<int>(view) * width;
    groupStageSprite_->setX(offset);
    koStageSprite_->setX(offset + width);
}

void ResultsScreen::showButtonsOf(View view) {
    if (view == View::GROUP)
        nextBtn().setIcon(Cup::cupState() == Cup::GROUP_STATE ? "btn_ico_play2" : "btn_ico_kostage");
    else if (view == View::KO)
        nextBtn().setIcon(Cup::cupState() == Cup::ENDED_STATE ? "btn_ico_winscreen" : "btn_ico_play2");
    else
        nextBtn().setIcon("btn_ico_endtournament");
    backBtn().setIcon(view == View::WINNER ? "btn_ico_kostage" : "btn_ico_groupstats");

    const bool players = view == View::GROUP;
    const bool sound = view != View::KO;
    playersBtn_->setVisible(players);
    playersBtn_->setEnabled(players);
    soundsBtn().setVisible(sound);
    soundsBtn().setEnabled(sound);
}

void ResultsScreen::dressButtons(View view) {
    setShareReward(view);
    showButtonsOf(view);
    // A slide to the group comes from the bracket, so the button leads back there and not to a
    // match.
    if (view == View::GROUP) nextBtn().setIcon("btn_ico_kostage");
    backBtn().setVisible(view != View::GROUP);
    recommendBtn().setVisible(view == View::WINNER);
    placeShareButton(view);
}

void ResultsScreen::updateOnAnimEnd(View view) {
    endSlide();
    const bool group = view == View::GROUP;
    backBtn().setVisible(!group);
    backBtn().setEnabled(!group);
    if (group) playersBtn_->setEnabled(true);
    groupStageSprite_->setVisible(group);
    koStageSprite_->setVisible(view == View::KO);
    // There may be no level yet when this runs on arrival; onStateReady then sets the win screen.
    if (ResultsLevel* level = resultsLevel()) {
        if (view == View::WINNER)
            level->showWinScreen();
        else
            level->hideWinScreen();
    }
    placeShareButton(view);
}

void ResultsScreen::placeShareButton(View view) {
    if (view != View::KO) return shareBtn().setPosition(MARGIN, MARGIN);
    const Rect back = backBtn().bounds();
    shareBtn().setPosition(back.right() + MARGIN,
                           engine().stage().stageHeight() - shareBtn().upState()->height() - MARGIN);
}

// Both ends of a slide stay visible while it runs: the target is shown before the move, and the
// page left behind is hidden only in updateOnAnimEnd. The level is used unchecked, so call this
// only while the screen is shown.
void ResultsScreen::slideTo(View view) {
    const View from = view_;
    const bool leftwards = static_cast<int>(view) > static_cast<int>(from);
    if (view == View::KO) playersBtn_->setEnabled(false);
    if (view == View::GROUP) groupStageSprite_->setVisible(true);
    if (view == View::KO) koStageSprite_->setVisible(true);
    if (view == View::WINNER) resultsLevel()->showWinScreen();

    beginSlide(leftwards ? Slide::LEFT : Slide::RIGHT, {this, [this, view] { dressButtons(view); }});
    const double width = engine().stage().stageWidth();
    const double offset = -static_cast<int>(view) * width;
    displayClock().tween(groupStageSprite_, SLIDE_SECONDS, "easeInOut").animate(Sprite::X, offset);
    displayClock()
        .tween(koStageSprite_, SLIDE_SECONDS, "easeInOut")
        .animate(Sprite::X, offset + width)
        .onComplete({this, [this, view] {
                         // Both tweens take the same time, so the end of this one stands for both.
                         setView(view);
                         updateOnAnimEnd(view);
                     }});
    resultsLevel()->animateToSegment(static_cast<int>(view), SLIDE_SECONDS);
}

// Buttons

void ResultsScreen::onBackBtnPressed() {
    switch (view_) {
    case View::GROUP:
        sport::requestScreen(*this, ScreenID::PLAYER_PICK,
                             Value::map({{PlayerPickScreen::SHOW_KEY, PlayerPickScreen::SHOW_PLAYER}}));
        break;
    case View::KO: slideTo(View::GROUP); break;
    case View::WINNER: slideTo(View::KO); break;
    }
}

// During a slide view_ still names the page being left. Without the check on animating() a press
// on the way to the bracket would leave the screen.
void ResultsScreen::onPlayersBtnPressed() {
    if (view_ == View::GROUP && !animating()) onBackBtnPressed();
}

void ResultsScreen::onNextBtnPressed() {
    switch (view_) {
    case View::GROUP:
        // Once the group stage is over the bracket comes first, even when a match is already
        // waiting.
        if (afterGroupStage())
            slideTo(View::KO);
        else if (Cup::cupState() == Cup::GROUP_STATE && Cup::nextMatch())
            startNextMatch();
        break;
    case View::KO:
        if (Cup::nextMatch())
            startNextMatch();
        else
            slideTo(View::WINNER);
        break;
    case View::WINNER: endTournament(); break;
    }
}

// Call it only when Cup::nextMatch() gives a match, as onNextBtnPressed makes sure. The default
// preset plays when there is no opponent, no such team or no player in it.
void ResultsScreen::startNextMatch() {
    const std::optional<std::string> opponentTeam = Cup::nextMatch()->getOpponent(Cup::currentTeamID());
    const Team* team = opponentTeam ? TeamPresets::getTeam(*opponentTeam) : nullptr;
    std::string opponent = sport::PlayerPresets::DEFAULT;
    if (team && !team->players.empty()) {
        const int count = static_cast<int>(team->players.size());
        // The cap covers a random value of 1. With 4 players 0.6 gives 2.4, cut to 2, while 1.0
        // would give 4, one past the end, and is brought down to 3.
        const int index = std::min(static_cast<int>(ruze::Utils::fastRandom() * count), count - 1);
        opponent = team->players[static_cast<std::size_t>(index)];
    }
    const SettingsFactory& factory = classState<SettingsSlot>().factory;
    const Ref<LevelSettings> settings = factory ? factory() : defaultMatchSettings();
    sport::requestScreen(*this, ScreenID::SCREEN_LEVEL,
                         Value::map({{ScreenID::SETTINGS_KEY, settings},
                                     {"player1preset", opponent},
                                     {"player2preset", Cup::currentPlayerID()}}));
}

void ResultsScreen::endTournament() {
    if (Cup::getPlayerCupPosition() == 1) sport::offerRatePrompt();
    CupProgress::restart();
    // Any value but SHOW_PLAYER opens the group view, so the 1 leads to the choice of a team.
    sport::requestScreen(*this, ScreenID::PLAYER_PICK, Value::map({{PlayerPickScreen::SHOW_KEY, 1}}));
}

// Sharing and inviting

SharePicture ResultsScreen::sharePicture() const {
    return {.layout =
                view_ == View::GROUP ? SharePicture::Layout::BOTTOM_ROW_TITLE_LEFT : SharePicture::Layout::BOTTOM_ROW,
            .storeLink = Settings::text("teamShare.storeLink"),
            .webAddress = Settings::text("teamShare.webAddress")};
}

std::optional<ResultsScreen::ShareOffer> ResultsScreen::shareOffer(View view) const {
    if (view == View::GROUP) {
        if (!afterGroupStage()) return std::nullopt;
        return ShareOffer{UserDataPerCupPID::matchShared, {GROUP_SHARE_COINS}};
    }
    if (view == View::KO) return std::nullopt;
    // Indexed by place code, with true for diamonds: 0 earns 1 diamond, 1 earns 100 coins and 2
    // earns 50 coins. NO_POSITION and codes from 3 up fall outside the table and earn nothing.
    constexpr std::array PODIUM_REWARDS{Reward{1, true}, Reward{100}, Reward{50}};
    if (playerCupPosition_ < 0 || playerCupPosition_ >= static_cast<int>(PODIUM_REWARDS.size())) return std::nullopt;
    return ShareOffer{UserDataPerCupPID::cupShared, PODIUM_REWARDS.at(static_cast<std::size_t>(playerCupPosition_))};
}

void ResultsScreen::onPhotoPosted() {
    // The offer is worked out anew from view_ and the stored place, so the answer to a post does
    // not need the level.
    claimShareReward(shareOffer(view_));
    if (view_ == View::WINNER && playerCupPosition_ >= 0 && playerCupPosition_ <= 2) recordVictoryShared();
}

std::string ResultsScreen::invitationTitle() const { return Settings::text("teamShare.inviteTitle"); }

ResultsScreen::Reward ResultsScreen::firstInviteReward() const { return {FIRST_INVITE_DIAMONDS, true}; }

} // namespace team
