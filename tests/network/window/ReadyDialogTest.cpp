/*
 * Puts a ready dialog on screen and drives it with taps and a key. Readiness must be signalled
 * once, however often its button is tapped.
 */
#include "network/window/ReadyDialog.h"
#include "ruze/display/Button.h"
#include "support/SportTest.h"

namespace network {
namespace {

class ReadyDialogTest : public support::SportTest {};

TEST_F(ReadyDialogTest, IsReadiedOnceAndLeftOnlyByTheBackKey) {
    const auto dialog = platform::make<ReadyDialog>();
    int readied = 0;
    dialog->onReadySet_Sig.add([&] { ++readied; });
    showWindow(dialog);
    seconds(1);
    EXPECT_EQ(dialog->barrierAlpha(), 0.3);

    tap({5, 5});
    EXPECT_EQ(topWindow(), dialog.get());
    tap(dialog->readyButton());
    // By now the first tap has disabled the button, so the count must stay at one.
    tap(dialog->readyButton());
    EXPECT_EQ(readied, 1);
    EXPECT_FALSE(dialog->readyButton().enabled());
    EXPECT_EQ(dialog->text(), "Waiting for other player(s)");
    EXPECT_TRUE(showsText("Waiting for other player(s)"));

    key("Escape");
    EXPECT_EQ(topWindow(), nullptr);
}

} // namespace
} // namespace network
