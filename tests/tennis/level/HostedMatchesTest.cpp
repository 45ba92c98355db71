// The cup match and the split-screen match, on the screens that host them.
#include "ruze/effects/Effect.h"
#include "sport/controls/ControlButton.h"
#include "sport/controls/ControlSet.h"
#include "sport/controls/SplitScreenControls.h"
#include "sport/gameData/Currency.h"
#include "sport/level/PowerUpSpawner.h"
#include "sport/objects/IBall.h"
#include "sport/utils/Tracker.h"
#include "support/ScriptedServices.h"
#include "support/TennisTest.h"
#include "tennis/controls/TennisPlayerAI.h"
#include "tennis/gameSetup/RacketStats.h"
#include "tennis/gameSetup/TCup.h"
#include "tennis/gameSetup/TMatchHistory.h"
#include "tennis/level/TennisCupLevel.h"
#include "tennis/level/TennisLevelSettings.h"
#include "tennis/level/TennisSplitScreenLevel.h"
#include "tennis/objects/TennisQelPlayer.h"
#include "tennis/screen/TennisLevelScreen.h"
#include "tennis/screen/TennisSplitScreenMultiplayerScreen.h"
#include "tennis/window/BonusWindow.h"
#include "tennis/window/TennisAfterLevelWindow.h"
#include "tennis/window/TennisInAppWindow.h"

namespace tennis {
namespace {

/// Stands for a screen that a match leads to.
class Destination final : public ruze::Screen {
public:
    // Keeps what the previous screen handed over, so that a test can check it once the change is
    // done. ExitKeepsTheMatchForAFreshLevel reads the "mode" entry this way.
    Signal<>* activateScreen(const Value& params) override {
        arrivedWith = params;
        return Screen::activateScreen(params);
    }

    Value arrivedWith;
};

// Enters the real level screens through the screen manager and plays points without physics, by
// setting the point state and reporting a hit. The accessors look up the current objects anew on
// each call, so prefer them to stored references where a test restarts the game.
class HostedMatchTest : public support::TennisTest {
protected:
    // The tests count on repeated calls giving the same services: share() sets the login through
    // one call, and a test reads the posts through a later one.
    static support::ScriptedServices& services() { return support::ScriptedServices::install(); }
    static sport::Currency& wallet() { return sport::Currency::getInstance(); }
    static int statistic(const char* key) { return sport::UserData::current().globalStats().getInt(key); }

    // The scripted services go in before the base class prepares the game, so that nothing it
    // starts can meet the real ones.
    void prepareGame() override {
        services();
        TennisTest::prepareGame();
    }

    void enter(const std::string& screen, const Ref<TennisLevelSettings>& settings = nullptr) {
        // No active screen means that this game has just started, so registration happens once for
        // each start, also for the one after killAndStartAgain(). Later calls only change the
        // screen.
        if (screens().activeScreenName().empty()) {
            screens().registerPersistentScreen("scr_level", make<TennisLevelScreen>());
            screens().registerPersistentScreen("SS_MP_SCREEN", make<TennisSplitScreenMultiplayerScreen>());
            for (const char* name : {"P_P_SCR", "T_RES_SCR", "MP_SCREEN"})
                screens().registerOnFlyScreen<Destination>(name);
        }
        // Without settings the screen gets an empty value and has to choose the match itself.
        screens().changeScreenTo(screen, settings ? Value::map({{"settings", settings}}) : Value());
        finishScreenChange();
    }

    // A tap only begins a change of screen, so the change is finished before the name is read.
    std::string screenAfterChange() {
        finishScreenChange();
        return screens().activeScreenName();
    }

    template <class Level = TennisLevel>
    static Level& level() {
        // Casting to references makes a wrong type throw std::bad_cast instead of giving null.
        // TheMatchTypeChoosesTheLevel relies on that, and other tests fail at once when no level
        // screen is active.
        return dynamic_cast<Level&>(*dynamic_cast<ruze::ALevelScreen&>(*screens().activeScreen()).currentLevel());
    }

    template <class Window>
    [[nodiscard]] bool shows() const {
        // A dynamic_cast of a null pointer gives null, so this is also false when no window is
        // open.
        return dynamic_cast<Window*>(topWindow()) != nullptr;
    }

    /// The other side touches a ball that is not theirs to play.
    static void winPoints(PlayerSide winner, int count) {
        for (int point = 0; point < count; ++point) {
            // The state is set again for each point because the call that ends a point changes it.
            // For winner LEFT the ball is LEFT's to receive, and RIGHT touches it. No frame runs
            // in between, so several points can be played without time passing.
            level().setGameState(winner == LEFT ? PointState::P_LEFT_RECEIVING : PointState::P_RIGHT_RECEIVING);
            level().playerHitTheBall(winner == LEFT ? RIGHT : LEFT);
        }
    }

    // Four points in a row win a game only if it starts at 0:0, so don't call this in the middle
    // of a game. The bonus window that opens after some games is closed here, so that the next
    // game can be played.
    void winGames(PlayerSide winner, int count) {
        for (int game = 0; game < count; ++game) {
            winPoints(winner, 4);
            if (shows<BonusWindow>()) level().closeExternalWindow();
        }
    }

    // The pauses give the options window time to open before the tap, and the choice time to take
    // effect after it.
    void chooseOption(const char* icon) {
        key("Escape");
        seconds(0.6);
        tap(icon);
        seconds(0.6);
    }
};

class CupLevelTest : public HostedMatchTest {
protected:
    // Both accessors dereference the current cup, so a cup must have been started or loaded first.
    static TCup& cup() { return *TCup::currentCup(); }
    static TMatch& match() { return *cup().currentMatch(); }

    static void startCup() {
        // Removing the old cup lets tests call this in a loop and begin each case afresh.
        TCup::deleteCurrentCup();
        const auto started = make<TCup>();
        // A match needs two won sets of six games. A surrender at 0-0 therefore books 2 x 6 = 12
        // games for the other side.
        started->initializeCup(TCup::CUP_8_PLAYERS, 2, 6,
                               {"pm28", "pm01", "pm02", "pm03", "pm04", "pm05", "pm06", "pm07"}, "pm28",
                               "player_racket");
        TCup::setCurrentCup(started);
    }

    void enterMatch() {
        // A cup in memory comes first, then the saved one, and only then a new one. After
        // killAndStartAgain() memory holds no cup, so this is where the saved state gets read
        // back.
        if (!TCup::currentCup() && !TCup::loadSavedCup()) startCup();
        enter("scr_level", TennisLevelSettings::getLevelSettingsForMatch(cup().currentMatch()));
    }

    /// Opens the level on a match that has ended.
    void enterEndedMatch(bool won) {
        // Unlike enterMatch(), this does not look for a saved cup: with none in memory it starts a
        // new one.
        if (!TCup::currentCup()) startCup();
        // The index names the side that gives up. The computer is PLAYER1 on the left and the
        // human PLAYER2 on the right, so the human wins when PLAYER1 surrenders. This must come
        // before the level is entered, so that the level finds the match already ended.
        match().completeBySurrender(won ? PlayerIdx::PLAYER1 : PlayerIdx::PLAYER2);
        enterMatch();
        seconds(1);
    }

    /// Goes on with what has reached the disk by the next frame, and nothing that a clean exit would save.
    void killAndStartAgain() {
        // The copy is taken before stop(), because a clean stop may write more. Putting it back
        // afterwards discards whatever the stop wrote. References to the old level, match or
        // wallet must not be used after this call.
        frames();
        const platform::TemporaryFolder copy;
        const auto folder = dataFolder();
        std::filesystem::copy(folder, copy.path());
        stop();
        std::filesystem::remove_all(folder);
        std::filesystem::copy(copy.path(), folder);
        startGame();
    }

    void surrender() {
        chooseOption("btn_ico_surrender");
        tapText("Yes");
        seconds(1);
    }

    // The line break is part of the button's label, so the text must contain it to be found.
    void askForRestart() {
        tapText("Restart\nmatch");
        seconds(0.6);
    }

    /// No other coin is that far left.
    [[nodiscard]] bool showsShareBadge() const {
        // Coins are located by an index that starts at 1, so the loop runs up to and including the
        // count.
        for (int coin = 1; coin <= std::ranges::count(visibleTextures(), "ico_coin"); ++coin)
            if (locate("ico_coin", coin).x < 200) return true;
        return false;
    }

    /// What the answer to a new post pays.
    int share(platform::SocialNetwork::Outcome outcome = platform::SocialNetwork::Outcome::FINISHED) {
        auto& network = *services().socialNetwork;
        // With login and permission already granted, the tap can lead straight to a post.
        network.loggedIn = network.permissionGranted = true;
        // Old posts are dropped so that index 0 is the new one. If the tap makes no post, at(0)
        // throws, so a result of 0 means that a post was made and paid nothing.
        network.posts.clear();
        const int before = wallet().coins();
        tap("btn_share");
        frames(2);
        network.posts.at(0).answer(outcome);
        return wallet().coins() - before;
    }
};

TEST_F(CupLevelTest, TheHumansPointsPayWithTheRacketsBonusWhichTheComputerNeverHas) {
    startCup();
    // Gives the computer the same racket as the one upgraded below, so that the zero upgrades
    // checked later cannot come from its having a different racket.
    match().setRacket1ID("player_racket");
    const auto stats = RacketStats::getCachedRacketStats("player_racket");
    stats->setMaxUpgrades(RacketStat::COINS, 3);
    stats->setMaxBonus(RacketStat::COINS, 3);
    stats->setCoinUpgrades(3);
    enterMatch();
    wallet().setCoins(0);

    winPoints(LEFT, 1);
    EXPECT_EQ(wallet().coins(), 0);
    winPoints(RIGHT, 1);
    // A point pays 10, and the racket with three of three upgrades adds its full bonus of 3. The
    // point that LEFT won before paid nothing.
    EXPECT_EQ(wallet().coins(), 13);
    EXPECT_EQ(statistic("coinsEarned"), 13);

    seconds(1.1);
    EXPECT_EQ(level().player1().racketStats()->coinUpgrades(), 0);
    EXPECT_EQ(level().player1().playerSetup(), level().player1AI()->adaptivePlayerSetup());
    EXPECT_EQ(level().powerUpSpawner().allowedPowerUps().back()->effectType, 10);
}

TEST_F(CupLevelTest, TheBonusWindowFollowsEveryOddGameButTheLast) {
    enterMatch();
    std::vector<int> breaks;
    // 6-4, 6-3
    for (const char winner : std::string("LLLLRRRRRRLLLRRRRRR")) {
        // The first set takes 4 + 6 = 10 games and the second 3 + 6 = 9, so 19 are played. The
        // count runs on across the sets: game 11, the first of the second set, brings a window
        // too. Game 19 is odd as well, but ends the match and opens the after-level window
        // instead.
        winPoints(winner == 'L' ? LEFT : RIGHT, 4);
        if (!shows<BonusWindow>()) continue;
        breaks.push_back(match().gamesPlayed());
        // Two seconds would be enough for the next point to start if the window did not hold it
        // back.
        seconds(2);
        EXPECT_GE(level().gameState(), PointState::ROUND_ENDED) << "Play waits for the window";
        tapText("Start");
    }
    EXPECT_EQ(breaks, (std::vector{1, 3, 5, 7, 9, 11, 13, 15, 17}));
    EXPECT_TRUE(shows<TennisAfterLevelWindow>());
}

TEST_F(CupLevelTest, AMatchThatIsKilledAfterAnyPointResumesAtThatScore) {
    // Goes through the accessors on each call, because a restart replaces the objects behind them.
    const auto score = [] {
        return std::tuple(match().gamesWonByPlayerIndex(1), match().gamesWonByPlayerIndex(2), match().sets().size(),
                          level().player_1Score(), level().player_2Score(), match().currentServicePlayer(),
                          wallet().coins(), statistic("coinsEarned"));
    };
    enterMatch();
    winGames(RIGHT, 4);
    // A coin that the human's ball picks up is saved with its count at once, as the points are.
    level().ball()->setLastPlayerTouched(level().player_2());
    level().ball()->addCashBonus(100);
    const auto collected = score();
    killAndStartAgain();
    enterMatch();
    EXPECT_EQ(score(), collected);
    // Through deuce, the end of a game and the end of a set.
    for (const char winner : std::string("LLLRRRLRRRRRRRL")) {
        // The human leads 4-0 here. LLLRRR makes deuce, L gives the computer the advantage, and
        // three R take the game for 5-0. Four more R end the set at 6-0, and the last L is the
        // first point of the second set, hence two sets at the end.
        winPoints(winner == 'L' ? LEFT : RIGHT, 1);
        const auto before = score();
        killAndStartAgain();
        enterMatch();
        EXPECT_EQ(score(), before);
    }
    EXPECT_EQ(match().sets().size(), 2U);
}

TEST_F(CupLevelTest, ExitKeepsTheMatchForAFreshLevel) {
    enterMatch();
    winPoints(LEFT, 2);
    winPoints(RIGHT, 1);
    // A weak pointer becomes empty when its level is destroyed. The check after the second entry
    // thus shows that the persistent screen made a new level and did not keep the old one.
    const Weak<TennisLevel> first = &level();
    chooseOption("btn_ico_cancel");
    ASSERT_EQ(screenAfterChange(), "P_P_SCR");
    EXPECT_EQ(dynamic_cast<Destination&>(currentScreen()).arrivedWith["mode"], Value("continue_mode"));

    enterMatch();
    EXPECT_FALSE(first);
    EXPECT_EQ(level().player_1Score(), 2);
    EXPECT_EQ(level().player_2Score(), 1);
}

TEST_F(CupLevelTest, ASurrenderGivesTheRestAwayAndStartsNoFurtherPoint) {
    enterMatch();
    winGames(RIGHT, 3);
    winGames(LEFT, 2);
    // Read after the human's three games, so that the later comparison shows only what the
    // surrender itself pays: nothing.
    const int coins = wallet().coins();
    // The next point is still to come.
    surrender();
    EXPECT_TRUE(shows<TennisAfterLevelWindow>());
    EXPECT_TRUE(showsTexture("score_bg_lost"));
    EXPECT_FALSE(showsTexture("score_bg"));
    EXPECT_EQ(match().gamesWonByPlayerIndexInSet(TennisCupLevel::HUMAN, 0), 3);
    // At 3-2 for the human, the computer gets the four games it lacks in the first set and six in
    // the second: 2 + 4 + 6 = 12. The human keeps the three games won.
    EXPECT_EQ(match().gamesWonByPlayerIndex(PlayerIdx::PLAYER1), 12);
    EXPECT_EQ(wallet().coins(), coins);

    // The last game ended without time passing, so the next point was still pending at the
    // surrender. Three seconds would let it start if it had not been called off.
    key("Escape");
    seconds(3);
    EXPECT_FALSE(topWindow());
    EXPECT_EQ(level().gameState(), PointState::MATCH_ENDED);
}

TEST_F(CupLevelTest, ASurrenderOfAnEndedMatchOnlyBringsItsWindowBack) {
    enterEndedMatch(true);
    // Closes the after-level window first, so that its return can only come from the surrender.
    key("Escape");
    surrender();
    EXPECT_TRUE(shows<TennisAfterLevelWindow>());
    EXPECT_EQ(match().winnerIdx(), TennisCupLevel::HUMAN);
    EXPECT_EQ(match().gamesPlayed(), 12);
}

TEST_F(CupLevelTest, ARestartCostsItsPriceAndPlaysFromTheBeginning) {
    enterEndedMatch(false);
    // One coin short of the price of 3000, so the dialog offers the way to the store in place of
    // the confirmation.
    wallet().setCoins(2999);
    askForRestart();
    EXPECT_FALSE(showsTexture("btn_ico_okay"));
    tap("btn_ico_plus", -1);
    EXPECT_TRUE(shows<TennisInAppWindow>());
    // The coin arrives while the store is open. Closing the store has to bring back a dialog that
    // knows the new balance.
    wallet().addCoins(1);
    key("Escape");
    EXPECT_TRUE(showsTexture("btn_ico_okay"));
    tap("btn_ico_cancel");
    EXPECT_TRUE(shows<TennisAfterLevelWindow>());
    EXPECT_EQ(wallet().coins(), 3000);

    askForRestart();
    tap("btn_ico_okay");
    EXPECT_FALSE(topWindow());
    EXPECT_EQ(wallet().coins(), 0);
    EXPECT_EQ(statistic("coinsSpent"), 3000);
    EXPECT_TRUE(showsTexture("score_bg"));
    EXPECT_TRUE(showsTexture(TennisLevel::KICK_ICON));
    EXPECT_TRUE(level().powerUpSpawner().powerUpTimer().running());

    // The payment left the wallet at 0, so four points at 10 coins each give exactly 40. One game
    // played shows that the 12 of the ended match are gone.
    winPoints(RIGHT, 4);
    EXPECT_EQ(match().gamesPlayed(), 1);
    EXPECT_EQ(wallet().coins(), 40);
    EXPECT_TRUE(shows<BonusWindow>());
}

TEST_F(CupLevelTest, APaidRestartIsSavedBeforeItsFirstPoint) {
    enterEndedMatch(false);
    wallet().setCoins(3500);
    askForRestart();
    tap("btn_ico_okay");
    killAndStartAgain();
    EXPECT_EQ(wallet().coins(), 500);
    EXPECT_EQ(statistic("coinsSpent"), 3000);
    // Builds the match from its saved data by name, without going through the cup. It had 12 games
    // before the restart, so 0 shows that the reset reached the disk without any point being
    // played.
    EXPECT_EQ(make<TMatch>("_TCup_match")->gamesPlayed(), 0);
}

TEST_F(CupLevelTest, ContinuePaysForTheMatchAndThePlace) {
    // Each letter is one match of the same cup, W won and L lost. Eight players make three rounds,
    // and a loss in the second still leaves a match for third place: WLW ends third, WLL fourth. A
    // loss in the first round ends the cup. The coins are the total over all matches and the final
    // place.
    const struct {
        std::string results;
        int place;
        int coins;
    } cases[] = {{"WWW", 1, 2600}, {"WWL", 2, 1400}, {"WLW", 3, 900}, {"WLL", 4, 200}, {"L", TCup::POSITION_OUT, 0}};
    for (const auto& [results, place, coins] : cases) {
        startCup();
        wallet().setCoins(0);
        // The wallet is emptied for each case but the statistic keeps growing, so it is compared
        // by its increase.
        const int earned = statistic("coinsEarned");
        for (const char result : results) {
            enterEndedMatch(result == 'W');
            tapText("Continue");
            ASSERT_EQ(screenAfterChange(), "T_RES_SCR");
            EXPECT_EQ(TMatchHistory::getInstance().matches().back().matchWon, result == 'W');
        }
        EXPECT_EQ(cup().getCupPosition(), place);
        EXPECT_EQ(wallet().coins(), coins) << results;
        EXPECT_EQ(statistic("coinsEarned"), earned + coins);
    }
}

TEST_F(CupLevelTest, AGameKilledAfterContinueHasCountedTheMatchOnce) {
    for (const bool won : {false, true}) {
        startCup();
        enterEndedMatch(won);
        tapText("Continue");
        ASSERT_EQ(screenAfterChange(), "T_RES_SCR");
        const int played = statistic("spMatches");
        killAndStartAgain();
        EXPECT_EQ(statistic("spMatches"), played) << won;
        // Both cases add to the same history and statistic, so the two must stay equal after each
        // restart. A match counted again on loading would break one of these checks.
        EXPECT_EQ(TMatchHistory::getInstance().matches().size(), static_cast<size_t>(played)) << won;
    }
}

TEST_F(CupLevelTest, SharingPaysOnceInACupAndOnlyForAWonMatch) {
    sport::Tracker::setPropertyID("test");
    enterEndedMatch(true);
    EXPECT_TRUE(showsShareBadge());
    // A failed post pays nothing but doesn't use up the reward, so the next one that finishes
    // still pays 50. After that the badge is gone and a further post pays 0.
    EXPECT_EQ(share(platform::SocialNetwork::Outcome::FAILED), 0);
    EXPECT_EQ(share(), 50);
    EXPECT_EQ(services().analytics->events.back().label, "AFTER_LEVEL");
    EXPECT_TRUE(shows<TennisAfterLevelWindow>());
    EXPECT_FALSE(showsTexture("score_bg"));
    EXPECT_EQ(share(), 0);
    EXPECT_FALSE(showsShareBadge());

    // The reward must stay used up after a restart, so the fact that it was paid has to be saved
    // with the cup.
    killAndStartAgain();
    enterMatch();
    seconds(1);
    EXPECT_FALSE(showsShareBadge());
    EXPECT_EQ(share(), 0);
    EXPECT_EQ(statistic("coinsEarned"), 50);
}

TEST_F(CupLevelTest, NoLostMatchAndNoLateAnswerPaysForSharing) {
    enterEndedMatch(true);
    share(platform::SocialNetwork::Outcome::FAILED);
    // Copied because the next share() clears the posts. The test calls it again later, when the
    // window that asked for it is gone.
    const auto answer = services().socialNetwork->posts.at(0).answer;
    tapText("Continue");
    finishScreenChange();
    // Taken after Continue has paid for the won match, so that any later change would come from
    // sharing or from the lost match.
    const int coins = wallet().coins();
    answer(platform::SocialNetwork::Outcome::FINISHED);

    enterEndedMatch(false);
    EXPECT_FALSE(showsShareBadge());
    share();
    tapText("Continue");
    finishScreenChange();
    // The last answer arrives when no cup exists at all, and must neither pay nor fail.
    TCup::deleteCurrentCup();
    answer(platform::SocialNetwork::Outcome::FINISHED);
    EXPECT_EQ(wallet().coins(), coins);
}

TEST_F(CupLevelTest, TheCoinCounterOpensTheStore) {
    enterMatch();
    tap("podklad_coins");
    EXPECT_TRUE(shows<TennisInAppWindow>());
}

TEST_F(HostedMatchTest, TheMatchTypeChoosesTheLevel) {
    enter("scr_level");
    EXPECT_NO_THROW(level<TennisCupLevel>());
    // Leaves the level screen in between, so that the next entry is a real change of screen.
    enter("MP_SCREEN");
    enter("scr_level", TennisLevelSettings::getLevelSettings("osmp_mt"));
    EXPECT_NO_THROW(level<TennisMultiplayerLevel>());

    enter("MP_SCREEN");
    enter("scr_level", TennisLevelSettings::getLevelSettings("wifimp_mt"));
    // This match type gets no level here. The frames let the screen begin its own way back, which
    // screenAfterChange() then completes.
    frames(2);
    EXPECT_EQ(screenAfterChange(), "MP_SCREEN");
}

TEST_F(HostedMatchTest, EachEndOfTheSplitScreenHasItsOwnLayoutAndMovesItsOwnFigure) {
    sport::UserData::current().setSavedMP1ControlsLayout("layout_3");
    sport::UserData::current().setSavedMP2ControlsLayout("layout_1");
    enter("SS_MP_SCREEN");
    const sport::ControlSet& left = level<TennisSplitScreenLevel>().splitControls().leftSet();
    const sport::ControlSet& right = level().controls();
    // Tells the layouts apart by the jump button, which is half transparent in layout_1 and
    // layout_2 but not in layout_3 and layout_4.
    const auto stacked = [](const sport::ControlSet& set) { return set.jumpBtn().graphic()->alpha() == 0.5; };
    EXPECT_FALSE(stacked(left));
    EXPECT_TRUE(stacked(right));

    for (const PlayerSide side : {LEFT, RIGHT}) {
        const double start1 = level().player1().x();
        const double start2 = level().player2().x();
        const sport::ControlButton& button = side == LEFT ? left.rightBtn() : right.rightBtn();
        const Point place = button.graphic()->localToGlobal(button.getHitTestRect().center());
        // The button must lie in its own player's half of the stage, or two people could not share
        // the screen.
        EXPECT_EQ(place.x < half(stage().stageWidth()), side == LEFT);
        press(place);
        frames(15);
        release();
        seconds(1);
        // Both figures are checked for each button: its own must move right by more than 10, and
        // the other must not.
        EXPECT_EQ(level().player1().x() > start1 + 10, side == LEFT);
        EXPECT_EQ(level().player2().x() > start2 + 10, side == RIGHT);
    }

    // MP1 is the left end and MP2 the right. The new layouts swap the two results, and the
    // references taken above must show it, so the sets have to change in place.
    level().doGameAction("layout_4", Value::map({{"controls", "MP2"}}));
    level().doGameAction("layout_2", Value::map({{"controls", "MP1"}}));
    EXPECT_TRUE(stacked(left));
    EXPECT_FALSE(stacked(right));
}

TEST_F(HostedMatchTest, ASplitScreenMatchIsCountedAtItsEndAndForgottenOnLeaving) {
    enter("SS_MP_SCREEN");
    const int coins = wallet().coins();
    // Won by the side that earns coins in a cup, so the unchanged wallet below shows that
    // split-screen points pay nothing.
    winGames(RIGHT, 18);
    seconds(1.5);
    EXPECT_EQ(statistic("mpMatches"), 1);
    EXPECT_EQ(wallet().coins(), coins);
    EXPECT_FALSE(showsTexture(TennisLevel::KICK_ICON));
    tap("btn_ico_endtournament");
    ASSERT_EQ(screenAfterChange(), "MP_SCREEN");

    enter("SS_MP_SCREEN", TennisLevelSettings::getLevelSettings("ssmp_mt", 0, 1, 0, "pf13"));
    EXPECT_EQ(level().currentMatch().player1ID(), "pf13");
    winPoints(LEFT, 1);
    key("Escape");
    seconds(0.6);
    EXPECT_FALSE(showsTexture("btn_ico_surrender"));
    tap("btn_ico_cancel");
    ASSERT_EQ(screenAfterChange(), "MP_SCREEN");
    // Loads the match by its saved name. Uninitialized means that leaving in the middle has
    // removed the saved match, and the count stays at 1 because that match never ended.
    EXPECT_FALSE(make<TMatch>("ssMatch")->initialized());
    EXPECT_EQ(statistic("mpMatches"), 1);
}

} // namespace
} // namespace tennis
