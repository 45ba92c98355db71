/*
 * Checks how a controller turns button states into input actions on its channel. The fixture
 * starts an engine with a state holding a Script, which looks at the four actions in each update
 * and writes one letter for each into a trace. A test calls play, which alternates performActions
 * with a frame and hands back the traces. The channel that is watched is set apart from the
 * controller's own, so a test can also look at a channel that should stay quiet.
 */
#include "network/pvp/PvPPlayerController.h"
#include "platform/framework/Engine.h"
#include "platform/framework/GameObject.h"
#include "platform/framework/Input.h"
#include "platform/framework/State.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace network {
namespace {

using platform::Engine;
using platform::make;

/// Runs a step in every update, where the actions of that update can be seen.
class Script final : public platform::GameObject {
public:
    explicit Script(std::function<void()> step) : GameObject("script"), step_(std::move(step)) {
        // Without this the object would not be updated and the traces would stay empty.
        setUpdateCallEnabled(true);
    }
    void update(double /*timeDelta*/) override { step_(); }

private:
    std::function<void()> step_;
};

class PvPPlayerControllerTest : public support::RuntimeTest {
protected:
    void SetUp() override {
        start([] { return make<Engine>(); });
        Engine::instance().setState(make<platform::State>());
        // The state takes over in the next frame.
        frames();
        // The step reads channel_ afresh in each update, so play can switch channels without a new
        // script.
        Engine::instance().state()->add(make<Script>([this] {
            const platform::Input& input = Engine::instance().input();
            for (const char* action : {PvPPlayerController::LEFT_ACTION, PvPPlayerController::RIGHT_ACTION,
                                       PvPPlayerController::JUMP_ACTION, PvPPlayerController::KICK_ACTION})
                traces_[action] += input.justDid(action, channel_) ? 'P' : input.isDoing(action, channel_) ? 'h' : '.';
        }));
        // Lets the script take its place in the state. Letters written here do no harm, since play
        // clears the traces first.
        frames();
    }

    /// One set of button states a frame; per action one letter a frame: 'P' for a new press, 'h' while held, '.'
    /// otherwise.
    std::map<std::string, std::string> play(PvPPlayerController& controller, int channel,
                                            const std::vector<std::array<bool, 4>>& calls) {
        channel_ = channel;
        traces_.clear();
        for (const auto& [left, right, jump, kick] : calls) {
            // Has to come before the frame, whose update then sees the actions just performed.
            controller.performActions(left, right, jump, kick);
            frames();
        }
        // Hands over the traces and leaves an empty map behind.
        return std::exchange(traces_, {});
    }

private:
    int channel_ = 0;
    std::map<std::string, std::string> traces_;
};

TEST_F(PvPPlayerControllerTest, HoldsDirectionsUntilReleasedAndFiresJumpAndKickAtEveryCall) {
    constexpr bool X = true;
    constexpr bool _ = false;
    const auto controller = make<PvPPlayerController>(3);
    // Columns are left, right, jump and kick. Left is down for three calls and gives one press and
    // two holds, "Phh", while jump is down for two calls and gives two presses, "PP".
    const auto traces = play(*controller, 3,
                             {
                                 {X, _, _, _},
                                 {X, X, X, _},
                                 {X, X, X, X},
                                 {_, X, _, X},
                                 {_, _, _, _},
                                 {_, _, _, _},
                             });
    EXPECT_EQ(traces.at("left"), "Phh...");
    EXPECT_EQ(traces.at("right"), ".Phh..");
    EXPECT_EQ(traces.at("jump"), ".PP...");
    EXPECT_EQ(traces.at("kick"), "..PP..");
}

TEST_F(PvPPlayerControllerTest, TwoControllersActOnTheirOwnChannelsOnly) {
    const auto first = make<PvPPlayerController>(3);
    const auto second = make<PvPPlayerController>(4);
    // The first controller acts on channel 3 while channel 4 is watched, so its left must leave no
    // mark.
    EXPECT_EQ(play(*first, 4, {{true, false, true, true}}).at("left"), ".");
    second->performActions(false, true, false, false);
    const auto traces = play(*first, 3, {{true, false, false, false}});
    // Left is still down from the first play, since nothing released it, so this is a hold and not
    // a new press.
    EXPECT_EQ(traces.at("left"), "h");
    EXPECT_EQ(traces.at("right"), ".");
    // The call on the first controller with right up must not release the right that the second
    // one holds.
    EXPECT_TRUE(Engine::instance().input().isDoing("right", 4));
    EXPECT_FALSE(Engine::instance().input().isDoing("left", 4));
}

} // namespace
} // namespace network
