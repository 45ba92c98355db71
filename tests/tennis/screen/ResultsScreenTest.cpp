#include "platform/framework/SpriteObject.h"
#include "ruze/display/BonusLine.h"
#include "sport/display/PlaceDisplay.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/objects/QelPlayerSelect.h"
#include "support/WobbetTennisTest.h"
#include "tennis/screen/TennisResultsScreen.h"

#include <gmock/gmock.h>

namespace tennis {
namespace {

using Outcome = platform::SocialNetwork::Outcome;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* INVITE = "Invite\nfriends";
constexpr int SLIDE_FRAMES = 65;

class ResultsScreen : public support::WobbetTennisTest {
protected:
    /// Opens the screen on a new cup with these results.
    void showCup(std::string_view results) {
        // Goes to the menu first because some tests call this while the results screen is still
        // open on the cup before.
        changeTo("scr_menu");
        playCup(results);
        changeTo("T_RES_SCR");
        services().socialNetwork->acceptLogin();
    }
    void slideBy(std::string_view icon) {
        tap(icon);
        frames(SLIDE_FRAMES);
    }
    /// These two answer the coins that were paid.
    int share(Outcome outcome = Outcome::FINISHED) {
        // Cleared so that entry 0 is the post of this tap. If the tap posts nothing, at(0) throws
        // and no older callback is answered by mistake.
        services().socialNetwork->posts.clear();
        tap("btn_share");
        return answer(services().socialNetwork->posts.at(0).answer, outcome);
    }
    int invite(Outcome outcome = Outcome::FINISHED) {
        services().socialNetwork->dialogs.clear();
        tapText(INVITE);
        return answer(services().socialNetwork->dialogs.at(0).answer, outcome);
    }
    // Plays the network's reply by hand. The difference in coins makes the result independent of
    // what earlier rewards have left in the purse.
    int answer(const Callback<Outcome>& callback, Outcome outcome) {
        const int before = coins();
        callback(outcome);
        frames(2);
        return coins() - before;
    }

    [[nodiscard]] static TennisResultsScreen& screen() {
        return dynamic_cast<TennisResultsScreen&>(*screens()->activeScreen());
    }
};

TEST_F(ResultsScreen, TheBracketShowsTheRunningCupAndLeadsToItsMatch) {
    // Eight dashes with nothing played become four after one won round.
    showCup("");
    EXPECT_THAT(visibleTexts(), Contains("-").Times(8));
    showCup("W");
    EXPECT_THAT(visibleTexts(), Contains("-").Times(4));
    EXPECT_THAT(visibleTexts(), Contains(sport::PlayerPresets::getPlayerName(HUMAN)).Times(2));
    EXPECT_FALSE(showsText(INVITE));

    key("Escape");
    awaitScreen("P_P_SCR");
    tap("btn_iko_kostage");
    awaitScreen("T_RES_SCR");
    tap("btn_iko_shoot");
    awaitScreen("scr_level");
}

TEST_F(ResultsScreen, ThePodiumShowsAndPaysByPlace) {
    // The position counts from 0 for the winner, and -1 means no place. The medal is therefore
    // compared with position + 1, where 0 stands for no medal at all.
    struct Case {
        const char* results;
        int position;
        double humanX;
        int prize;
        int shareCoins;
    };
    // The lost cup runs first, while no victory has been shared yet and the flag in the global
    // statistics can still be expected to be false.
    for (const Case& c : {Case{"L", -1, 280, 0, 0}, Case{"WLL", 3, 280, 0, 50}, Case{"WLW", 2, 140, 500, 50},
                          Case{"WWL", 1, -140, 1000, 100}, Case{"WWW", 0, 0, 2000, 250}}) {
        SCOPED_TRACE(c.results);
        showCup(c.results);
        TennisResultsLevel& level = *screen().resultsLevel();
        const auto& human = dynamic_cast<sport::QelPlayerSelect&>(*level.getObjectByName(HUMAN));
        const auto* medal = dynamic_cast<sport::PlaceDisplay*>(level.getObjectByName("place"));
        EXPECT_EQ(level.playerCupPosition(), c.position);
        EXPECT_EQ(human.x() - level.segmentCenter(1), c.humanX);
        EXPECT_EQ(human.cry(), c.prize == 0);
        EXPECT_EQ(medal ? medal->place() : 0, c.position + 1);
        EXPECT_THAT(badgesOf(level), ElementsAre(c.prize));

        // The share badge comes before the one for invitations. A share worth nothing has no
        // badge, which leaves only the 1000.
        EXPECT_EQ(badgesOf(screen()), c.shareCoins ? std::vector({c.shareCoins, 1000}) : std::vector({1000}));
        EXPECT_EQ(share(), c.shareCoins);
        EXPECT_EQ(share(), 0);
        EXPECT_EQ(userData().globalStats().getBool("victoryShared"), c.position >= 0);

        // Still 0 in the last round too, so it is the end of the won cup that brings the single
        // launch expected after the loop.
        EXPECT_EQ(services().ratePrompt->launches, 0);
        tap("btn_ico_endtournament");
        awaitScreen("P_P_SCR");
        EXPECT_FALSE(TCup::currentCup());
        EXPECT_FALSE(userData().perCupStats().getBool("cupShared"));
    }
    EXPECT_EQ(services().ratePrompt->launches, 1);
    // Only the shares count here: 50 + 50 + 100 + 250. The prizes are not part of this figure.
    EXPECT_EQ(userData().globalStats().getInt("coinsEarned"), 450);
}

TEST_F(ResultsScreen, SlidesBetweenItsViewsAndIgnoresInputMeanwhile) {
    showCup("WWW");
    // The first Escape starts the slide away from the podium. The second one and the tap on the
    // end button arrive while it runs and must be lost; otherwise the cup would be gone below.
    key("Escape");
    key("Escape");
    tap("btn_ico_endtournament");
    frames(SLIDE_FRAMES);
    ASSERT_TRUE(TCup::currentCup());
    EXPECT_EQ(screen().resultsLevel()->activeSegment(), 0);
    EXPECT_TRUE(showsTexture("pohar_gold"));
    EXPECT_FALSE(showsTexture("winner_pedestal"));

    slideBy("btn_ico_winscreen");
    EXPECT_FALSE(showsTexture("pohar_gold"));
    EXPECT_NEAR(locate("winner_pedestal").x, stage().stageWidth() / 2.0, 1);
}

TEST_F(ResultsScreen, TheBracketPaysForOneShareInACup) {
    showCup("W");
    EXPECT_THAT(badgesOf(screen()), ElementsAre(100));
    // A failed share pays nothing and must not use up the reward, which the next one still gets.
    EXPECT_EQ(share(Outcome::FAILED), 0);
    EXPECT_EQ(share(), 100);
    EXPECT_FALSE(userData().globalStats().getBool("victoryShared"));

    // A restart must not make the share payable again: the badge stays away and sharing pays 0.
    startAgain();
    changeTo("T_RES_SCR");
    services().socialNetwork->acceptLogin();
    EXPECT_THAT(badgesOf(screen()), IsEmpty());
    EXPECT_EQ(share(), 0);

    // Set through beforeStart so that the restarted game already finds a network without support.
    beforeStart = [] { services().socialNetwork->supported = false; };
    startAgain();
    showCup("WWW");
    EXPECT_FALSE(showsTexture("btn_share"));
    EXPECT_FALSE(showsText(INVITE));
}

// The post is made from the bracket but answered after a slide to the podium and a change to the
// menu. Both views pay 100 here, so the coins can't tell them apart; the flags can. cupShared
// shows that the view at the time of the answer counts, not the one at the tap.
TEST_F(ResultsScreen, ALateAnswerPaysByTheViewOfThatMomentEvenAfterTheVisit) {
    showCup("WWL");
    slideBy("btn_iko_kostage");
    tap("btn_share");
    slideBy("btn_ico_winscreen");
    changeTo("scr_menu");
    EXPECT_EQ(answer(services().socialNetwork->posts.at(0).answer, Outcome::FINISHED), 100);
    EXPECT_TRUE(userData().perCupStats().getBool("cupShared"));
    EXPECT_FALSE(userData().perCupStats().getBool("matchShared"));
}

TEST_F(ResultsScreen, EachInvitationPaysWhatItsBadgeShows) {
    showCup("L");
    // Were a cancelled invitation counted, the first round below would find 100 on the badge where
    // it expects 1000.
    EXPECT_EQ(invite(Outcome::CANCELLED), 0);
    for (int invited = 0; invited <= 10; ++invited) {
        SCOPED_TRACE(invited);
        // The first invitation pays 1000, the next nine 100 each and the eleventh nothing, which
        // makes the 1900 checked at the end. The counter stops at 10.
        const int reward = invited == 0 ? 1000 : invited < 10 ? 100 : 0;
        EXPECT_EQ(badgesOf(screen()), reward ? std::vector{reward} : std::vector<int>());
        EXPECT_EQ(invite(), reward);
        EXPECT_FALSE(showsText(INVITE));
        // The button goes away once used; sliding to the bracket and back brings the podium up
        // again with the next offer.
        slideBy("btn_iko_kostage");
        slideBy("btn_ico_winscreen");
    }
    EXPECT_EQ(userData().globalStats().getInt("fbInvited"), 10);
    EXPECT_EQ(userData().globalStats().getInt("coinsEarned"), 1900);
}

} // namespace
} // namespace tennis
