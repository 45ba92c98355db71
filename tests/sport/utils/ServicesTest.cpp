/*
 * Runs the tracking, login, sharing, video reward, rating and advertising code against scripted
 * services that do nothing until a test plays their part. A test that needs a service installs the
 * doubles first, makes a request through the sport code, then fires a signal or answers a stored
 * request by hand. The results end up in counters and strings on the fixture, or in lists kept by
 * the doubles. Where a value has to outlive the session, the test calls startGame() and reads the
 * value afterwards.
 */
#include "platform/audio/SoundManager.h"
#include "platform/render/ImageCodec.h"
#include "platform/storage/LocalStore.h"
#include "sport/utils/FacebookLogin.h"
#include "sport/utils/MonetizingUtils.h"
#include "sport/utils/OutsideServices.h"
#include "sport/utils/SocialShare.h"
#include "sport/utils/Tracker.h"
#include "sport/window/VungleRewardWindow.h"
#include "support/ScriptedServices.h"
#include "support/SportTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <zbar.h>

namespace sport {
namespace {

using platform::AnalyticsEvent;
using platform::Bitmap;
using platform::ServiceError;
using support::ScriptedServices;
using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = platform::SocialNetwork::Outcome;

constexpr const char* LINK = "https://store.example.org/wobbet-tennis";

/// Empty when the picture has none.
std::string readQrCode(const Bitmap& picture) {
    // One byte per pixel, row after row, which is the layout that Y800 stands for. Green alone
    // serves as brightness, enough to tell dark modules from light ones.
    std::vector<std::uint8_t> grey;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) grey.push_back(platform::greenOf(picture.pixel(x, y)));
    // The image points into grey instead of copying it, so grey has to stay alive and unresized
    // until the scan is done.
    zbar::Image image(static_cast<unsigned>(picture.width()), static_cast<unsigned>(picture.height()), "Y800",
                      grey.data(), grey.size());
    // scan() gives the number of symbols found, 0 for none and a negative number on failure; both
    // of the latter become an empty string. With several codes only the first is read.
    return zbar::ImageScanner().scan(image) > 0 ? image.symbol_begin()->get_data() : "";
}

// An event sent before setPropertyID() is lost for good: "lost" must not turn up later in the
// list, and asking for the instance does not create one.
TEST(Tracker, DropsEventsWithoutAnAccountAndSplitsStackTraces) {
    auto& analytics = *ScriptedServices::install().analytics;
    Tracker::trackEvent("lost", "event");
    EXPECT_EQ(Tracker::getInstance(), nullptr);

    Tracker::setPropertyID("first");
    // The č takes two bytes in UTF-8, so head is 79 characters but 80 bytes long. It must arrive
    // whole in the action, with the 99 letters of tail as the label; the # between them and the
    // five at the end are dropped.
    const std::string head = "č" + std::string(78, 'a');
    const std::string tail(99, 'b');
    Tracker::trackError("1.0", 7, "Oops", head + "#" + tail + "#####");
    Tracker::setPropertyID("second");
    // The edge cases of the same call: an empty message still leaves its "msg:" prefix, and a
    // trace short enough for the action leaves the label empty.
    Tracker::trackError("1.0", 0, "", "not available");
    EXPECT_THAT(analytics.events, ElementsAre(AnalyticsEvent{"error", "android_1.0", "EID:7msg:Oops"},
                                              AnalyticsEvent{"errorStackTrace", "android_1.0 " + head, tail},
                                              AnalyticsEvent{"error", "android_1.0", "EID:0msg:"},
                                              AnalyticsEvent{"errorStackTrace", "android_1.0 not available", ""}));
    // The second setPropertyID() changes nothing, because the account chosen first stays in force.
    EXPECT_EQ(analytics.lastPropertyID, "first");
}

TEST(FacebookLogin, HandlesOneRequestAtATime) {
    auto& network = *ScriptedServices::install().socialNetwork;
    std::string heard;
    // Answers come after this lambda has returned, so name is copied into the callbacks while
    // heard is shared by reference. A success adds "+" and a failure "-".
    const auto request = [&](const std::string& name) {
        return FacebookLogin::requestLoginWithCallbacks([&heard, name] { heard += name + "+"; },
                                                        [&heard, name] { heard += name + "-"; });
    };
    // Each of the three failures has to end the pending request, otherwise the next round's
    // request("a") would be refused. The login signal that follows finds nobody waiting, so no
    // "a+" appears between the "a-" entries.
    for (Signal<>* failure : {&network.onLoginCancelled_Sig, &network.onLoginFailed_Sig, &network.onLoggedOut_Sig}) {
        EXPECT_TRUE(request("a"));
        EXPECT_FALSE(request("refused"));
        failure->dispatch();
        network.onLoggedIn_Sig.dispatch();
    }
    EXPECT_EQ(std::exchange(heard, ""), "a-a-a-");

    network.loggedIn = true;
    // A request still counts as pending while its own callback runs, which is why the nested one
    // is refused. The exception then passes through acceptLogin() to the caller, yet the request
    // must be cleared all the same, or "b" would be turned down.
    FacebookLogin::requestLoginWithCallbacks([&] {
        EXPECT_FALSE(request("nested"));
        throw Error("a callback that fails");
    });
    EXPECT_THROW(network.acceptLogin(), Error);
    EXPECT_TRUE(request("b"));
    // "b" is answered without another acceptLogin(). Five requests were accepted in this test, but
    // the network was asked to log in four times.
    EXPECT_EQ(heard, "b+");
    EXPECT_EQ(network.logins, std::vector<std::string>(4, "public_profile"));
}

class ServicesTest : public support::SportTest {
protected:
    /// Counts its two signals.
    Ref<SocialShare> makeShare() {
        const auto share = make<SocialShare>();
        share->onPosted_Sig.add([this] { ++posted; });
        share->onInvited_Sig.add([this] { ++invited; });
        return share;
    }

    void openVideo(const Value& params = {}) {
        const auto window = make<VungleRewardWindow>(params);
        // The answer is appended, not assigned, so a reward reported twice would show up as a
        // doubled string. The window must still be open when it reports.
        window->receivedReward_Sig.add([this](bool success, const std::string& currency, int amount) {
            EXPECT_TRUE(topWindow());
            outcome += fmt::format("{} {} {}", success, currency, amount);
        });
        currentScreen().openExternalWindow(window);
        // Gives the window time to open and to start the video before the test plays the service's
        // part.
        frames(30);
    }

    // Names the muted groups in a fixed order, so "SFXUIBGM" means that all three are silent and
    // an empty string that none is.
    static std::string mutedGroups() {
        std::string muted;
        for (const char* name : {"SFX", "UI", "BGM"})
            if (engine().sound().getGroup(name).mute()) muted += name;
        return muted;
    }

    int posted = 0;
    int invited = 0;
    std::string outcome;
};

// Follows three posts and three invitations at once. The first of each fails or is cancelled, the
// second is finished twice and the third is answered after the sharer was disposed, so each
// counter must stop at 1.
TEST_F(ServicesTest, OnlyARequestsFirstAnswerCountsAndOnlyWhileTheSharerLives) {
    auto& network = *ScriptedServices::install().socialNetwork;
    const auto share = makeShare();
    // Without the network neither call may leave a post behind, and sharePhoto() reports this with
    // an empty result. A cancelled login then drops the post that was waiting for it.
    network.available = false;
    share->shareScreen({});
    EXPECT_TRUE(share->sharePhoto().empty());
    network.available = true;
    share->shareScreen({});
    network.onLoginCancelled_Sig.dispatch();
    EXPECT_THAT(network.posts, IsEmpty());

    share->shareScreen({});
    // Accepting the login releases the waiting post. The two further shares need no login of their
    // own, which makes three posts.
    network.acceptLogin();
    for (int more = 0; more < 2; ++more) share->shareScreen({});
    for (int dialog = 0; dialog < 3; ++dialog) share->invite("Game", LINK);
    ASSERT_EQ(network.posts.size(), 3U);
    ASSERT_EQ(network.dialogs.size(), 3U);
    EXPECT_EQ(network.dialogs[0].invitation.message, "Try to beat my score!");

    network.posts[0].answer(Outcome::FAILED);
    network.dialogs[0].answer(Outcome::CANCELLED);
    for (int repeat = 0; repeat < 2; ++repeat) {
        network.posts[1].answer(Outcome::FINISHED);
        network.dialogs[1].answer(Outcome::FINISHED);
    }
    // The local reference keeps the object in memory, so it is the disposal, not the destruction,
    // that has to silence the last two answers.
    share->dispose();
    frames();
    network.posts[2].answer(Outcome::FINISHED);
    network.dialogs[2].answer(Outcome::FINISHED);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(invited, 1);
}

// The red button is to be hidden in the picture and the green board, invisible on the stage, is to
// be shown. The null entry beside the button must be skipped.
TEST_F(ServicesTest, ThePictureCarriesTheLinkAndLeavesTheStageAsItWas) {
    Quad& button = show(make<Quad>(20, 20, 0xFF0000), {300, 240});
    Quad& board = show(make<Quad>(20, 20, 0x00FF00), {400, 240});
    board.setVisible(false);
    const Bitmap before = capture();
    const auto colorAt = [&](const Bitmap& picture, const Quad& quad) {
        // The picture may be larger or smaller than the stage, so the position is scaled by the
        // ratio of the heights: in a picture twice as high as the stage, (300, 240) is read at
        // (600, 480).
        const Point pixel = quad.bounds().center() * picture.height() / stage().stageHeight();
        return picture.pixel(toInt(pixel.x), toInt(pixel.y));
    };

    using enum SharePicture::Layout;
    for (const auto layout : {MATCH, PODIUM, BRACKET, BOTTOM_ROW, BOTTOM_ROW_TITLE_LEFT}) {
        const Bitmap picture = SharePicture{layout, LINK, "example.org", {&button, nullptr}, {&board}}.capture();
        // The bracket layout carries no code even though it is given the link.
        EXPECT_EQ(readQrCode(picture), layout == BRACKET ? "" : LINK);
        // The board was hidden in the earlier capture, so its place there shows the bare
        // background, which is what must appear where the button was.
        EXPECT_EQ(colorAt(picture, button), colorAt(before, board));
        EXPECT_EQ(colorAt(picture, board), 0xFF00FF00);
    }
    EXPECT_EQ(readQrCode(SharePicture{}.capture()), "");
    // Byte equality proves that both quads got their old visibility back after five captures with
    // swapped visibility.
    EXPECT_TRUE(std::ranges::equal(capture().bytes(), before.bytes()));
}

TEST_F(ServicesTest, ALocalShareLeavesAPictureAndAnInvitationGoesToTheClipboard) {
    {
        // The block drops the first sharer before startGame() runs; the posted count survives
        // because it lives in the fixture.
        const auto share = makeShare();
        share->shareScreen({.storeLink = LINK});
        frames(10);
        tapText("Continue");
        frames(10);
        tapText("OK");
    }
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(readQrCode(platform::loadPng(dataFolder() / "shared/picture.png")), LINK);

    startGame();
    const auto share = makeShare();
    share->invite("Wobbet Tennis", LINK);
    frames(10);
    tapText("Copy");
    EXPECT_EQ(invited, 1);
    // The title, the default message and the link are joined into one text, with the link on a
    // line of its own.
    EXPECT_EQ(runtime().clipboardText(), std::string("Wobbet Tennis: Try to beat my score!\n") + LINK);
}

TEST_F(ServicesTest, AVideoCountsAboveFourFifths) {
    auto& video = *ScriptedServices::install().rewardedVideo;
    const Value both = Value::map({{"currency", "_ds"}, {"reward", 3}});
    // The share watched must exceed 0.8: 8.1 of 10 passes and exactly 8 of 10 does not. With
    // length 0 the results match floating-point division, where 1/0 is infinite and passes while
    // 0/0 is not a number and fails. A currency without a reward is reported as "missing 0", just
    // like empty parameters.
    const struct {
        Value params;
        double watched;
        double length;
        const char* outcome;
    } cases[] = {{both, 8.1, 10, "true _ds 3"},
                 {both, 8, 10, "false error -1"},
                 {both, 1, 0, "true _ds 3"},
                 {both, 0, 0, "false error -1"},
                 {Value::map({{"currency", "_cs"}}), 10, 10, "true missing 0"},
                 {{}, 10, 10, "true missing 0"}};
    for (const auto& [params, watched, length, expected] : cases) {
        openVideo(params);
        // The viewing report has to come before finish(), which closes the window. Emptying
        // outcome afterwards keeps the cases apart.
        video.onViewed_Sig.dispatch(watched, length);
        video.finish();
        EXPECT_EQ(std::exchange(outcome, ""), expected);
        EXPECT_FALSE(topWindow());
    }
    EXPECT_FALSE(video.backButtonEnabled);
}

TEST_F(ServicesTest, TheVideosMuteIsUndoneAndNeverSaved) {
    auto& video = *ScriptedServices::install().rewardedVideo;
    // State 1 comes last on purpose, because the checks after the loop rely on it being the
    // current one. State 2 is the one in which the video itself must play without sound.
    for (const int state : {0, 2, 1}) {
        engine().setSoundControlState(state);
        const std::string before = mutedGroups();
        openVideo();
        EXPECT_EQ(mutedGroups(), "SFXUIBGM");
        EXPECT_EQ(video.soundEnabled, state != 2);
        video.finish();
        EXPECT_EQ(mutedGroups(), before);
    }
    // This video is left open, so all groups are muted while the stored state still has to read 1.
    // After startGame() only BGM is silent, which shows that the temporary mute did not reach the
    // store.
    openVideo();
    EXPECT_EQ(platform::LocalStore::open("__engine")->data()["soundState"], Value(1));
    startGame();
    EXPECT_EQ(mutedGroups(), "BGM");
}

TEST_F(ServicesTest, WithoutAVideoTheWindowWaitsForTheBackKey) {
    auto& video = *ScriptedServices::install().rewardedVideo;
    video.ready = false;
    openVideo();
    // A tap must not close the waiting window, and the assertion makes sure that Escape has
    // something to close.
    tap(Point{10, 10});
    ASSERT_TRUE(topWindow());
    key("Escape");
    EXPECT_FALSE(topWindow());
    // A finish arriving after the window is gone must neither add an outcome nor disturb the sound
    // groups; the last check covers this.
    video.finish();

    video.supported = false;
    openVideo();
    EXPECT_FALSE(topWindow());
    EXPECT_EQ(video.plays, 0);
    EXPECT_EQ(outcome + mutedGroups(), "");
}

TEST_F(ServicesTest, TheRatePromptIsOfferedUntilItIsTurnedOff) {
    ScriptedServices& services = ScriptedServices::install();
    auto& prompt = *services.ratePrompt;
    // Failures are reported as tracker events, and those are dropped unless an account was set
    // beforehand.
    Tracker::setPropertyID("account");
    setUpRatePrompt("1.0", LINK);
    for (const auto kind : {ServiceError::Kind::REQUEST, ServiceError::Kind::EVENT}) {
        prompt.failure = ServiceError(4, "Broken", kind);
        offerRatePrompt();
    }
    EXPECT_THAT(services.analytics->events, ElementsAre(AnalyticsEvent{"RateboxFail", "ErrorID: 4, msg: Broken"},
                                                        AnalyticsEvent{"RateboxFail", "ErrorID: 4, text: Broken"}));
    prompt.onLaterSelected_Sig.dispatch();
    EXPECT_FALSE(UserData::current().getRateBoxTurnedOffState());

    // Both answers turn the prompt off, so the offer right after each must not launch it. The flag
    // is reset by hand so that the second answer is tested from the same start.
    for (Signal<>* answer : {&prompt.onRateSelected_Sig, &prompt.onNeverSelected_Sig}) {
        answer->dispatch();
        offerRatePrompt();
        UserData::current().setRateBoxTurnedOffState(false);
    }
    prompt.rated = true;
    setUpRatePrompt("1.0", LINK);
    offerRatePrompt();
    // The two launches are the failing offers at the top. The three later offers, two while turned
    // off and one after the app was rated, add none.
    EXPECT_EQ(prompt.launches, 2);
}

TEST_F(ServicesTest, InterstitialsThatWereShownAreCounted) {
    auto& network = *ScriptedServices::install().adNetwork;
    setUpAdNetworks();
    // Of three attempts the middle one finds nothing ready, so the stored count must be 2, not 3.
    for (const bool ready : {true, false, true}) {
        network.interstitialReady = ready;
        MonetizingUtils::getInstance().showInterstitialIfPossible();
    }
    // setUpAdNetworks() has already created the one permitted instance.
    EXPECT_THROW(make<MonetizingUtils>(), Error);
    startGame();
    EXPECT_EQ(platform::LocalStore::open("_adC")->data()["c"], Value(2));
}

TEST_F(ServicesTest, WithoutServicesTheStartUpRunsAndNothingIsOffered) {
    // Has to be set before startGame(), which starts the run that all the following calls depend
    // on.
    runtimeParams.options.services = platform::Options::Services::NONE;
    startGame();
    setUpAdNetworks();
    setUpRatePrompt("1.0", LINK);
    setUpRewardedVideo();
    setUpSocialNetwork();
    offerRatePrompt();
    makeShare()->shareScreen({});
    frames(10);
    EXPECT_FALSE(SocialShare::isSupported());
    EXPECT_FALSE(VungleRewardWindow::adIsAvailable());
    EXPECT_THAT(visibleTexts(), IsEmpty());
}

} // namespace
} // namespace sport
