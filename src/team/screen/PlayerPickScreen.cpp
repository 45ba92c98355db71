/*
 * Runs the choice of a team and then of one of its players, as two views of one level between
 * which the camera moves. A small state machine holds it together: two resting states accept
 * input, and two animated ones lead from one to the other and end in a completion handler. The
 * choice itself lives in Cup, and the figures, the card and the saved progress are brought into
 * line with it. Choosing a team starts the cup anew, whereas going back and forth between the
 * views leaves it alone.
 */
#include "team/screen/PlayerPickScreen.h"

#include "platform/audio/SoundManager.h"
#include "ruze/QelEngine.h"
#include "ruze/events/GameEvent.h"
#include "ruze/window/ConfirmationWindow.h"
#include "sport/display/Skin.h"
#include "sport/gameData/Currency.h"
#include "sport/gameSetup/Player.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/objects/QelPlayerSelect.h"
#include "sport/window/BuyConfirmationWindow.h"
#include "sport/window/UnlockOffer.h"
#include "team/display/playerPick/GroupPicker.h"
#include "team/display/playerPick/GroupSprite.h"
#include "team/display/playerPick/PlayerStatDisplay.h"
#include "team/gameSetup/Cup.h"
#include "team/gameSetup/CupProgress.h"
#include "team/gameSetup/TeamPresets.h"
#include "team/level/PlayerPickLevel.h"
#include "team/window/ChangeTeamConfirmWindow.h"
#include "team/window/InAppWindow.h"

namespace team {
namespace {

using sport::Currency;
using sport::QelPlayerSelect;

/// Seconds. On the way to the team the groups leave first, then the camera moves; on the way back it moves first.
constexpr double CHANGE_TIME = 0.7;
// A phase staggers the parts of a change. Controls with a phase of 0.2 in a change of 0.7 slide
// for 0.5 each and start up to 0.2 late, so the last one still ends on time.
constexpr double PICKER_PHASE = 0.3;
constexpr double CONTROLS_PHASE = 0.2;
constexpr double CARD_TOP = 10;

// Decides whether the group view offers a way on to the team, and which view opens when the caller
// asks for none.
bool cupRunning() { return Cup::cupState() != Cup::NONE_STATE; }

} // namespace

void PlayerPickScreen::construct() {
    SetupScreen::construct();
    groupPicker_ = addChild(make<GroupPicker>(
        [this](const std::string& groupID, const std::string& teamID) { teamSelected(groupID, teamID); }));
    diamondDisplay_ = addChild(sport::makeDiamondCounter());
    coinDisplay_ = addChild(sport::makeCoinCounter());
    statDisplay_ = addChild(make<PlayerStatDisplay>());
    deactivateScreen();
    hideScreen();
}

Ref<ruze::ALevel> PlayerPickScreen::createLevel(const Value&) { return make<PlayerPickLevel>(this, 2); }

PlayerPickLevel& PlayerPickScreen::pickLevel() const { return dynamic_cast<PlayerPickLevel&>(*currentLevel()); }

Ref<ruze::ExternalWindow> PlayerPickScreen::createStoreWindow(const Value& params) { return make<InAppWindow>(params); }

bool PlayerPickScreen::doGameAction(const std::string& action, const Value& params) {
    if (action == ChangeTeamConfirmWindow::CHANGE_TEAM_CONFIRM_WINDOW) {
        const auto window = make<ChangeTeamConfirmWindow>();
        // The answer is connected before the window opens. The team in question is not passed
        // along; it waits in pendingTeamIDChange_.
        window->onAnswerChosen_Sig.add(this, &PlayerPickScreen::onChangeTeamResult);
        openExternalWindow(window);
        return true;
    }
    if (action == ruze::GameEvent::SHOW_ACHIEVEMENTS_WINDOW) {
        showAchievements();
        return true;
    }
    return SetupScreen::doGameAction(action, params);
}

// Places

Point PlayerPickScreen::diamondRestPosition() const { return {MARGIN, MARGIN}; }

// Right under the diamonds: a gap as high as a counter would leave the coins floating in the sky.
Point PlayerPickScreen::coinRestPosition() const { return {MARGIN, 2 * MARGIN + diamondDisplay_->height()}; }

Point PlayerPickScreen::pickerPosition() const {
    // Measured in the picker's own coordinates, so the result does not depend on where it stands
    // at the moment. Bounds 600 wide on a stage of 800 give x 100.
    const Rect bounds = groupPicker_->getBounds(groupPicker_.get());
    return {half(stageWidth() - bounds.width), half(stageHeight() - bounds.height)};
}

// The views

void PlayerPickScreen::onStateReady() {
    // Slides left over from an earlier visit would go on moving the controls after they have been
    // placed below.
    stopControls();
    // A view asked for by the caller outranks the state of the cup. SHOW_PLAYER still needs a
    // current team; without one, and for other values, the groups are shown.
    const Value& show = activationParams()[SHOW_KEY];
    if (!show.isNull()) {
        if (show.textOr("") == SHOW_PLAYER && !Cup::currentTeamID().empty())
            initializeToTeamState();
        else
            initializeToGroupState();
    } else if (!cupRunning() || Cup::currentTeamID().empty()) {
        // A cup without a team to show has nothing to offer but the groups.
        initializeToGroupState();
    } else {
        initializeToTeamState();
    }
    SetupScreen::onStateReady();
}

// Sets up in one go what animTeam2Group reaches step by step, for when the screen opens on this
// view.
void PlayerPickScreen::initializeToGroupState() {
    placeControl(backBtn(), backRestPosition());
    backBtn().setIcon("btn_ico_cancel");
    // The play button leads back to the chosen team, so its visibility follows the cup.
    placeControl(playBtn(), playRestPosition(), cupRunning());
    playBtn().setIcon("btn_ico_groups");
    placeControl(*coinDisplay_, coinRestPosition(), false);
    placeControl(*diamondDisplay_, diamondRestPosition(), false);

    groupPicker_->setPosition(pickerPosition());
    groupPicker_->setToPostAnimInState();
    groupPicker_->setVisible(true);
    groupPicker_->setBtnsEnabled(true);
    placeControl(*statDisplay_, {half(stageWidth() - statDisplay_->width()), CARD_TOP}, false);

    pickLevel().jumpToSegment(PlayerPickLevel::GROUP_SEGMENT);
    changeState(PICK_GROUP);
}

void PlayerPickScreen::initializeToTeamState() {
    placeControl(backBtn(), backRestPosition());
    backBtn().setIcon("btn_ico_groups");
    placeControl(playBtn(), playRestPosition());
    playBtn().setIcon("btn_ico_play2");

    groupPicker_->setPosition(pickerPosition());
    // The picker waits at the start of its entrance, ready for the animateIn call on the way back
    // to the groups.
    groupPicker_->setToPreAnimInState();
    groupPicker_->setVisible(false);
    groupPicker_->setBtnsEnabled(false);

    placeControl(*coinDisplay_, coinRestPosition());
    placeControl(*diamondDisplay_, diamondRestPosition());
    placeControl(*statDisplay_, {half(stageWidth() - statDisplay_->width()), CARD_TOP});
    showCurrentTeam();

    // The camera jumps before the state changes, so clicks on players are accepted only once the
    // team is in view.
    pickLevel().jumpToSegment(PlayerPickLevel::TEAM_SEGMENT);
    changeState(PICK_PLAYER);
}

void PlayerPickScreen::showCurrentTeam() {
    pickLevel().showPlayers(Cup::currentTeamID());
    // Without a chosen player the team's figures still appear, but none gets selected and the card
    // stays as it was.
    if (Cup::currentPlayerID().empty()) return;
    pickLevel().deselectAllPlayers();
    pickLevel().selectPlayer(Cup::currentPlayerID());
    statDisplay_->updateStats(Cup::currentPlayerID(), Cup::currentTeamID());
}

void PlayerPickScreen::changeState(State state) {
    // Set before the branches run, so a click during an animation already finds a state that the
    // button handlers ignore. The states follow one another in a ring: groups, way to the team,
    // players, way to the groups.
    state_ = state;
    switch (state) {
    case PICK_GROUP:
        groupPicker_->setBtnsEnabled(true);
        setPlayAndBackEnabled(true);
        coinDisplay_->setVisible(false);
        diamondDisplay_->setVisible(false);
        break;
    case PICK_PLAYER:
        // Connected on entering this state and removed at the start of animTeam2Group, so each
        // visit adds the handler once and clicks do nothing in between.
        pickLevel().onPlayerClicked_Sig.add(this, &PlayerPickScreen::playerSelected);
        setPlayAndBackEnabled(true);
        break;
    case GROUP_TO_TEAM_ANIM: return animGroup2Team();
    case TEAM_TO_GROUP_ANIM: return animTeam2Group();
    }
}

// The ways between them

void PlayerPickScreen::animGroup2Team() {
    // Both buttons stay disabled until a resting state enables them again.
    setPlayAndBackEnabled(false);
    slide(backBtn(), stageHeight(), CHANGE_TIME, "easeIn");
    slide(playBtn(), stageHeight(), CHANGE_TIME, "easeIn");
    groupPicker_->animateOut(CHANGE_TIME, 0, PICKER_PHASE);
    showCurrentTeam();
    // The delay of 0.7 lets the group controls leave first. The camera waits as long and then
    // needs 0.7 itself, so the whole change takes 1.4.
    animateTeamPickIn(CHANGE_TIME, CHANGE_TIME, CONTROLS_PHASE);
    pickLevel().onAnimationComplete_Sig.add(this, &PlayerPickScreen::onGroup2TeamAnimComplete);
    pickLevel().animateToSegment(PlayerPickLevel::TEAM_SEGMENT, CHANGE_TIME, CHANGE_TIME);
}

void PlayerPickScreen::onGroup2TeamAnimComplete() {
    // The camera also moves on the way back. Left connected, this handler would then switch to
    // PICK_PLAYER in the middle of that change.
    pickLevel().onAnimationComplete_Sig.remove(this, &PlayerPickScreen::onGroup2TeamAnimComplete);
    changeState(PICK_PLAYER);
}

void PlayerPickScreen::animTeam2Group() {
    setPlayAndBackEnabled(false);
    // Selection and clicks end before the camera starts, while the team is still in sight.
    pickLevel().deselectPlayer(Cup::currentPlayerID());
    pickLevel().onPlayerClicked_Sig.remove(this, &PlayerPickScreen::playerSelected);

    pickLevel().animateToSegment(PlayerPickLevel::GROUP_SEGMENT, CHANGE_TIME, 0);
    animateTeamPickOut(CHANGE_TIME, 0, CONTROLS_PHASE);
    // The back button has left the stage after 0.6 and returns from 0.7, so the icon changes on
    // start, out of sight. Changing it right away would show the new icon on the way out.
    slide(backBtn(), backRestPosition().y, CHANGE_TIME, "easeOut", CHANGE_TIME).onStart({this, [this] {
                                                                                             backBtn().setIcon(
                                                                                                 "btn_ico_stats");
                                                                                         }});
    if (cupRunning()) {
        // The button is put at the bottom edge again and made visible just before it rises.
        // Outside a cup this is skipped, and the button stays below the stage.
        const auto dressNext = [this] {
            playBtn().setIcon("btn_ico_player");
            playBtn().setPosition(playRestPosition().x, stageHeight());
            playBtn().setVisible(true);
        };
        slide(playBtn(), playRestPosition().y, CHANGE_TIME, "easeOut", CHANGE_TIME)
            .animate(DisplayObject::ALPHA, 1)
            .onStart({this, dressNext});
    }
    // Here the groups arrive last, so the picker ends the change and not the camera as on the way
    // in.
    groupPicker_->onAnimateInComplete_Sig.add(this, &PlayerPickScreen::onTeam2GroupAnimComplete);
    groupPicker_->animateIn(CHANGE_TIME, CHANGE_TIME, PICKER_PHASE);
}

void PlayerPickScreen::onTeam2GroupAnimComplete() {
    // Removed after each run, because animTeam2Group adds it again the next time.
    groupPicker_->onAnimateInComplete_Sig.remove(this, &PlayerPickScreen::onTeam2GroupAnimComplete);
    // The counters are hidden by the state that follows, the card is not.
    statDisplay_->setVisible(false);
    changeState(PICK_GROUP);
}

void PlayerPickScreen::animateTeamPickIn(double duration, double delay, double phase) {
    // With a duration and delay of 0.7 and a phase of 0.2, the diamonds and the back button slide
    // from 0.8 to 1.3, the coins, the card and the play button from 0.9 to 1.4.
    const double time = duration - phase;
    const auto fallIn = [&](DisplayObject& control, Point rest, double after) {
        // The control goes above the stage at once, not after the delay, and waits there
        // transparent until its slide begins.
        control.setPosition(rest.x, -control.height());
        control.setAlpha(0);
        control.setVisible(true);
        slide(control, rest.y, time, "easeOut", after).animate(DisplayObject::ALPHA, 1);
    };
    fallIn(*coinDisplay_, coinRestPosition(), delay + phase);
    fallIn(*diamondDisplay_, diamondRestPosition(), delay + phase / 2);
    fallIn(*statDisplay_, {half(stageWidth() - statDisplay_->width()), CARD_TOP}, delay + phase);

    // This button is still sliding out when the call is made. Its new look therefore waits for the
    // start of the return slide.
    slide(backBtn(), backRestPosition().y, time, "easeOut", delay + phase / 2).onStart({this, [this] {
                                                                                            backBtn().setVisible(true);
                                                                                            backBtn().setIcon(
                                                                                                "btn_ico_groups");
                                                                                            backBtn().setX(MARGIN);
                                                                                        }});
    // Visibility and opacity are restored as well, since the group view may have hidden this
    // button when no cup was running.
    const auto dressNext = [this] {
        playBtn().setVisible(true);
        playBtn().setAlpha(1);
        playBtn().setIcon("btn_ico_play");
        playBtn().setX(playRestPosition().x);
    };
    slide(playBtn(), playRestPosition().y, time, "easeOut", delay + phase).onStart({this, dressNext});
}

// The counterpart of animateTeamPickIn. With a delay of 0 the card leaves from 0 to 0.7, the
// diamonds and the back button from 0.1 to 0.6, the coins and the play button from 0.2 to 0.7.
void PlayerPickScreen::animateTeamPickOut(double duration, double delay, double phase) {
    const double time = duration - phase;
    const auto riseOut = [&](DisplayObject& control, double after) {
        slide(control, -control.height(), time, "easeIn", after).animate(DisplayObject::ALPHA, 0);
    };
    riseOut(*coinDisplay_, delay + phase);
    riseOut(*diamondDisplay_, delay + phase / 2);
    slide(*statDisplay_, -statDisplay_->height(), duration, "easeIn", delay).animate(DisplayObject::ALPHA, 0);
    slide(backBtn(), stageHeight(), time, "easeIn", delay + phase / 2);
    // This slide ends together with the card's own, so the card is hidden only when it has left
    // the stage.
    slide(playBtn(), stageHeight(), time, "easeIn", delay + phase).onComplete({this, [this] {
                                                                                   statDisplay_->setVisible(false);
                                                                               }});
}

// The camera, which ends a change, runs on another clock than the controls.
void PlayerPickScreen::stopControls() {
    for (const DisplayObject* control : std::initializer_list<const DisplayObject*>{
             coinDisplay_.get(), diamondDisplay_.get(), statDisplay_.get(), &playBtn(), &backBtn()})
        displayClock().removeTweens(control);
    // The group buttons are animated one by one, so clearing the picker alone would not stop them.
    for (const auto& button : groupPicker_->groupButtons()) displayClock().removeTweens(button.get());
}

// Teams and players

void PlayerPickScreen::teamSelected(const std::string&, const std::string& teamID) {
    // Changing the team restarts the cup, so a different team is confirmed first. The question is
    // skipped when there is no team yet, when the same team is picked again or when the match
    // index is -1.
    if (Cup::currentTeamID().empty() || teamID == Cup::currentTeamID() || Cup::currentMatchIndex() == -1)
        return changeTeam(teamID);
    pendingTeamIDChange_ = teamID;
    doGameAction(ChangeTeamConfirmWindow::CHANGE_TEAM_CONFIRM_WINDOW);
}

void PlayerPickScreen::onChangeTeamResult(int answer, const Value&) {
    // Other answers keep the team. The pending ID may stay behind, as the next question overwrites
    // it.
    if (answer != ruze::ConfirmationWindow::ANSWER_YES) return;
    closeExternalWindow();
    changeTeam(pendingTeamIDChange_);
}

void PlayerPickScreen::changeTeam(const std::string& teamID) {
    // The team must be set first, because setDefaultPlayer takes its candidates from
    // Cup::currentTeam().
    Cup::chooseTeam(teamID);
    setDefaultPlayer();
    // setDefaultPlayer has already selected the player, but while the former figures were still
    // up. The selection is repeated once this team's figures are shown.
    pickLevel().showPlayers(teamID);
    pickLevel().selectPlayer(Cup::currentPlayerID());
    // A new cup for that team, with the statistics of the old one cleared, and saved.
    CupProgress::restart();
    // Comes last, because the animation reads the team and the player from Cup again.
    changeState(GROUP_TO_TEAM_ANIM);
}

void PlayerPickScreen::setDefaultPlayer() {
    if (currentLevel()) pickLevel().deselectAllPlayers();
    const Team* team = Cup::currentTeam();
    std::string chosen;
    if (team) {
        for (const std::string& playerID : team->players) {
            const sport::Player* player = sport::PlayerPresets::getPlayer(playerID);
            // The loop does not stop at the first match, so the last unlocked player wins: with
            // the first and third of three unlocked, the third is chosen. If all are locked, the
            // first in the list is taken, and without a team the ID stays empty.
            if (player && !player->locked()) chosen = playerID;
        }
        if (chosen.empty() && !team->players.empty()) chosen = team->players.front();
    }
    setPlayer(chosen);
}

void PlayerPickScreen::setPlayer(const std::string& playerID) {
    // Changes of player go through this method, which keeps Cup, the selected figure, the card and
    // the saved progress in step. Cup comes first, so that the save at the end includes the new
    // choice.
    Cup::setCurrentPlayerID(playerID);
    if (currentLevel()) {
        pickLevel().deselectAllPlayers();
        pickLevel().selectPlayer(playerID);
    }
    statDisplay_->updateStats(playerID, Cup::currentTeamID());
    CupProgress::save();
}

void PlayerPickScreen::playerSelected(QelPlayerSelect& figure) {
    const sport::Player* player = sport::PlayerPresets::getPlayer(figure.playerID());
    if (!player) return;
    // A locked player is offered even when already current, so a declined offer can be called up
    // again. A click on the current unlocked player changes nothing.
    if (player->locked()) return offerPlayer(figure);
    if (figure.playerID() != Cup::currentPlayerID()) setPlayer(figure.playerID());
}

void PlayerPickScreen::offerPlayer(QelPlayerSelect& figure) {
    const sport::Player& player = *sport::PlayerPresets::getPlayer(figure.playerID());
    // The locked player becomes the current one while the question is open, so the card shows who
    // is for sale. A refusal undoes this through setDefaultPlayer.
    setPlayer(player.ID());
    // The player travels by ID and the figure by a weak reference, so the window's parameters
    // don't keep the figure alive.
    const auto window = make<sport::BuyConfirmationWindow>(
        sport::unlockOffer(pickLevel(), figure, player.coinPrice(), player.diamondPrice(),
                           Value::map({{"player", player.ID()}, {"playerSelect", Value::weak(&figure)}})));
    window->onAnswerChosen_Sig.add(this, &PlayerPickScreen::onBuyPlayerWindowAnswer);
    openExternalWindow(window);
    engine().sound().playSound("Locked_Character");
}

void PlayerPickScreen::onBuyPlayerWindowAnswer(int answer, const Value& params) {
    sport::Player* player = sport::PlayerPresets::getPlayer(params["player"].textOr(""));
    // A player who cannot be found counts as a refusal, and nothing is charged.
    if (answer != ruze::ConfirmationWindow::ANSWER_YES || !player) return setDefaultPlayer();

    player->setLocked(false);
    // The figure may be gone by the time of the answer; the unlocking of the player does not
    // depend on it.
    if (auto* figure = params["playerSelect"].object<QelPlayerSelect>()) figure->setLocked(false);
    // Prices are taken off by adding a negative amount, so a price of 500 adds -500. Anything but
    // diamonds, a missing currency included, is charged in coins.
    if (params["currency"].textOr("") == Currency::DIAMONDS)
        Currency::getInstance().addDiamonds(-player->diamondPrice());
    else
        Currency::getInstance().addCoins(-player->coinPrice());
    // Runs after the unlocking, so the refreshed card and the save already see the player as open.
    setPlayer(player->ID());
    engine().sound().playSound("Unlock_Character");
}

// Back and next

void PlayerPickScreen::onBackBtnClicked() {
    // Back retraces one step: from the players to the groups, from there to the main menu. During
    // a change neither case applies and the click is dropped.
    if (state_ == PICK_PLAYER)
        changeState(TEAM_TO_GROUP_ANIM);
    else if (state_ == PICK_GROUP)
        changeScreen(sport::ScreenID::SCREEN_MAIN_MENU);
}

void PlayerPickScreen::onPlayBtnClicked() {
    // Returns to the team already chosen. Unlike changeTeam, this keeps the cup and its progress.
    if (state_ == PICK_GROUP) return changeState(GROUP_TO_TEAM_ANIM);
    if (state_ != PICK_PLAYER) return;
    const sport::Player* player = Cup::currentPlayer();
    // Only an unlocked player may go on. The current one can be locked, for instance when the
    // whole team is, and then the offer opens instead.
    if (player && !player->locked()) return changeScreen("RES_SCR");
    if (QelPlayerSelect* figure = pickLevel().getPlayerRef(Cup::currentPlayerID())) offerPlayer(*figure);
}

} // namespace team
