/*
 * Runs drive scripts against a small game and checks what they do to it, what they print and how
 * they fail. DriveTest is both the fixture and the drive::Game that supplies the screen, the score
 * and the bot's move; the game itself is Tally, whose one number makes taps and keys countable. A
 * test hands text to run(), which feeds it to a Script and returns what was written, or lets the
 * script's Error through.
 */
#include "drive/Script.h"
#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/ImageCodec.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <sstream>

namespace platform {
namespace {

using testing::HasSubstr;

/// Pads that add their worth to a score. Space adds 100, F10 throws.
class Tally final : public Object {
public:
    Tally() {
        // Worths of different size let the score tell which pads were hit. The two worth 1000, one
        // hidden and one off the stage at x -500, would show at once if a tap reached them.
        addPad(1, 100);
        addPad(1000, 200)->setVisible(false);
        addPad(1000, -500);
        addPad(10, 300);
        Runtime::current().display().stage().addChild(label_)->setY(200);
        Runtime::current().onTextInput_Sig.add(this, [this](const std::string& text) { label_->setText(text); });
        Runtime::current().onKeyDown_Sig.add(this, [this](KeyEvent& key) {
            if (key.keyCode == KeyCode::SPACE) score += 100;
            if (key.keyCode == KeyCode::MENU && fragile) throw Error("broken");
        });
    }

    int score = 0;
    bool fragile = true;

private:
    Ref<Image> addPad(int worth, double x) {
        const auto pad = make<Image>(Texture::fromBitmap(Bitmap(40, 40, 0xFFFF0000), 1, "pad"));
        Runtime::current().display().stage().addChild(pad)->setX(x);
        pad->addEventListener(TouchEvent::TOUCH, this, [this, worth](TouchEvent& event) {
            // A touch scores when it ends, so a pad held by one finger counts later than a tap
            // made meanwhile by another.
            if (event.touches().front().phase() == TouchPhase::ENDED) score += worth;
        });
        return pad;
    }

    Ref<TextField> label_ = make<TextField>(TextField::Params{.width = 200, .height = 30});
};

class DriveTest : public support::RuntimeTest, public drive::Game {
protected:
    DriveTest() {
        start([this] { return createApplication(); });
    }

    Ref<Object> createApplication() override { return make<Tally>(); }
    [[nodiscard]] std::string screenId() const override { return score() < 500 ? "low" : "high"; }
    [[nodiscard]] std::string windowClass() const override { return {}; }
    void describeMatch(const Value& state) const override { state["players"].push(Value::map({{"score", score()}})); }
    void playBot(Driver& driver, drive::BotMode mode) override {
        if (mode == drive::BotMode::STRONG) driver.key("Space");
    }

    [[nodiscard]] int score() const { return application<Tally>().score; }
    std::string run(const std::string& lines) {
        std::istringstream input(lines);
        std::ostringstream output;
        drive::Script(*this, *this, output).run(input);
        return output.str();
    }
};

TEST_F(DriveTest, PlaysAScriptByTouchesAndKeys) {
    const std::string picture = dataFolder() / "shots/a.png";
    // The score by steps: 1 for the first tap, 4 times 10 in the nested loops, then 1 from the tap
    // and 10 from the finger held meanwhile, 52 in all. Two rounds with Space make 252, still
    // below the 500 of the high screen, so the else branch types. The strong bot's Spaces then
    // lead through 352 and 452 to 552. fromJson takes the whole output, so state has to be the
    // only command here that writes to it.
    const Value state = fromJson(run(R"(
        # Only two of the four pads can be seen.
        tap pad
        repeat 2
            repeat 2
                tap pad 2   # ten each
            end
        end
        press pad -1 finger 1
        tap 110 10
        release finger 1
        expect state players.0.score == 52
        while state players.0.score < 200
            key Space press
        end
        if screen high
            tap absent
        else
            type "Ace  #1" now
        end
        expect text "Ace  #1 now"
        expect not texture absent
        bot strong
        until screen high 10
        bot off
        until window none
        frames 10
        state
        shot )" + picture + R"(
        restart
        expect screen low
        key Escape press
        expect exited)"));
    EXPECT_EQ(toJson(state), R"({"ball":null,"frame":38,"gameState":null,"players":[{"score":552}],"screen":"high",)"
                             R"("texts":["Ace  #1 now"],"textures":["pad","pad"],"window":null})");
    EXPECT_EQ(loadPng(picture).pixel(180, 30), 0xFFFF0000);
}

TEST_F(DriveTest, AFailedLineIsNamed) {
    // The cases share one running application, so the one that exits it must come last. A missing
    // end is blamed on the line that opens the block, an error inside a block on the inner line.
    const std::pair<const char*, const char*> cases[] = {
        {"\n\njump", "line 3: jump: there is no such command"},
        {"frames many", "\"many\" is not a number"},
        {"frames 1 2", "\"2\" is too much"},
        {"tap ball", "no picture \"ball\""},
        {"tap pad 3", "visible 2 times"},
        {"key Banana press", "no key \"Banana\""},
        {"until screen high 5", "not so after 5 updates"},
        {"while screen low 5\nend", "still so after 5 rounds"},
        {"expect state players.7.score > 0", "not so"},
        {"repeat 2\nframes 1", "line 1: repeat 2: its \"end\" is missing"},
        {"repeat 2\n  key F10 press\nend", "line 2: key F10 press: uncaught Error: broken"},
        {"key Escape press\nframes 1", "line 2: frames 1: the application has exited"},
    };
    for (const auto& [lines, complaint] : cases) {
        const char* const script = lines;
        EXPECT_THAT([&] { run(script); }, testing::ThrowsMessage<Error>(HasSubstr(complaint)));
    }
}

TEST_F(DriveTest, TheMonkeyRepeatsItselfBySeedAndNeverQuits) {
    const auto scoreWith = [this](std::uint64_t monkeySeed) {
        // The restart makes a new Tally whose fragile is true again, so the flag is cleared after
        // it; otherwise an F10 from the monkey could throw and end the script.
        seed = monkeySeed;
        restart();
        application<Tally>().fragile = false;
        run("monkey 3000");
        EXPECT_TRUE(running() && runtime().active());
        return score();
    };
    const int first = scoreWith(5);
    EXPECT_EQ(scoreWith(5), first);
    EXPECT_NE(scoreWith(6), first);
}

} // namespace
} // namespace platform
