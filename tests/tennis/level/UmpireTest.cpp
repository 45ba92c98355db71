/*
 * Checks the umpire as a state machine. A table gives, for each situation of play, the answer
 * expected to seven events; the first test plays every cell on an umpire of its own. A cell is a
 * short code that callIn turns into the expected call and stateAfter into the expected next state,
 * while the row's reach function brings the umpire into the situation first. Two more tests follow
 * a whole exchange into the next point and try the states in which no ball is in play.
 */
#include "tennis/level/Umpire.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace tennis {
namespace {

/// Everything that can happen to the ball, in the order of the columns below.
const std::array<std::pair<const char*, std::function<Call(Umpire&)>>, 7> EVENTS{{
    {"player 1 hits", [](Umpire& umpire) { return umpire.ballHit(LEFT); }},
    {"player 2 hits", [](Umpire& umpire) { return umpire.ballHit(RIGHT); }},
    {"left court", [](Umpire& umpire) { return umpire.courtTouched(LEFT); }},
    {"right court", [](Umpire& umpire) { return umpire.courtTouched(RIGHT); }},
    {"left wall or behind the left line", [](Umpire& umpire) { return umpire.outTouched(LEFT); }},
    {"right wall or behind the right line", [](Umpire& umpire) { return umpire.outTouched(RIGHT); }},
    {"net",
     [](Umpire& umpire) {
         // The net only moves the state, so an empty call stands for its answer. Cells in this
         // column can therefore only be "-" or ">N"; any code for a call would fail.
         umpire.netTouched();
         return Call{};
     }},
}};

/// A cell: "-" nothing, ">N" on to state N, "toss>N" a toss and on, "P1" a point for player 1, "ace P1" and "out P1"
/// the same with their bubble, "F1" and "L1" a fault and a let of player 1's serve; 2 likewise.
Call callIn(const std::string& cell) {
    if (cell == "-" || cell[0] == '>') return {};
    // Character 5 is the digit after "toss>": '3' means player 1 tossed, and the other toss cell,
    // "toss>4", means player 2.
    if (cell.starts_with("toss")) return {Call::TOSS, cell[5] == '3' ? LEFT : RIGHT};
    // The side is the last character, so "out P1" and "F1" both give LEFT. Cells that name a state
    // must have returned before this, because their last digit is a state and not a player.
    const PlayerSide side = cell.back() == '1' ? LEFT : RIGHT;
    if (cell.starts_with("ace")) return {Call::ACE, side};
    if (cell.starts_with("out")) return {Call::OUT, side};
    if (cell[0] == 'F') return {Call::FAULT, side};
    if (cell[0] == 'L') return {Call::LET, side};
    return {Call::POINT, side};
}

/// Where the state goes; a call that ends the point leaves it to the level.
int stateAfter(const std::string& cell, int before) {
    // Everything after the arrow is read as one number, so ">10" gives 10 and "toss>4" gives 4.
    // "ace P1" has no arrow and keeps the state it came from.
    const auto arrow = cell.find('>');
    return arrow == std::string::npos ? before : std::stoi(cell.substr(arrow + 1));
}

struct Row {
    const char* situation;
    std::function<void(Umpire&)> reach;
    std::array<const char*, 7> cells;
};

// Odd states begin with player 1 serving and even ones with player 2. The order matters:
// beginPoint sets a state of its own, to serve, which setState then replaces. No bounce is played
// on the way.
void playTo(Umpire& umpire, int state) {
    umpire.beginPoint(state % 2 == 1 ? LEFT : RIGHT);
    umpire.setState(state);
}

/// Player 1 serves into the right court, or player 2 into the left one.
void serveLanded(Umpire& umpire, PlayerSide server) {
    // The first hit is the toss and the second the stroke. For LEFT the state runs 1, 3, 5 and
    // then 10 after the bounce on the right; for RIGHT it runs 2, 4, 6, 9.
    umpire.beginPoint(server);
    (void)umpire.ballHit(server);
    (void)umpire.ballHit(server);
    (void)umpire.courtTouched(opposite(server));
}

TEST(Umpire, CallsEveryEventInEveryStateOfPlay) {
    const auto in = [](int state) { return [state](Umpire& umpire) { playTo(umpire, state); }; };
    // States 9 and 10 have three rows each because the number alone doesn't settle the call. In
    // state 9 the left court answers ">9" when nothing has bounced yet, "ace P2" after player 2's
    // serve has landed there, and plain "P2" after a return has.
    const Row rows[] = {
        {"1, to serve", in(1), {"toss>3", "-", "P2", "P2", "P2", "P2", "-"}},
        {"2, to serve", in(2), {"-", "toss>4", "P1", "P1", "P1", "P1", "-"}},
        {"3, tossed", in(3), {">5", "P1", "F1", "P2", "F1", "F1", "-"}},
        {"4, tossed", in(4), {"P2", ">6", "P1", "F2", "F2", "F2", "-"}},
        {"5, served", in(5), {"P2", "P1", "F1", ">10", "F1", "F1", ">7"}},
        {"6, served", in(6), {"P2", "P1", ">9", "F2", "F2", "F2", ">8"}},
        {"7, on the net", in(7), {"-", "-", "F1", "L1", "F1", "F1", "-"}},
        {"8, on the net", in(8), {"-", "-", "L2", "F2", "F2", "F2", "-"}},
        {"9, in the air", in(9), {">10", "P1", ">9", "P1", "out P1", "out P1", "-"}},
        {"10, in the air", in(10), {"P2", ">9", "P2", ">10", "out P2", "out P2", "-"}},
        {"9, a serve that landed",
         [](Umpire& umpire) { serveLanded(umpire, RIGHT); },
         {">10", "P1", "ace P2", "P1", "ace P2", "out P1", "-"}},
        {"10, a serve that landed",
         [](Umpire& umpire) { serveLanded(umpire, LEFT); },
         {"P2", ">9", "P2", "ace P1", "out P2", "ace P1", "-"}},
        {"9, a return that landed",
         [](Umpire& umpire) {
             // The serve leads to state 10, the return to 9, and its bounce on the left stays in
             // 9. One more bounce there is a point for player 2, but no ace, as the ball was
             // returned.
             serveLanded(umpire, LEFT);
             (void)umpire.ballHit(RIGHT);
             (void)umpire.courtTouched(LEFT);
         },
         {">10", "P1", "P2", "P1", "P2", "out P1", "-"}},
        {"10, a return that landed",
         [](Umpire& umpire) {
             serveLanded(umpire, RIGHT);
             (void)umpire.ballHit(LEFT);
             (void)umpire.courtTouched(RIGHT);
         },
         {"P2", ">9", "P2", "P1", "out P2", "P1", "-"}},
    };
    for (const Row& row : rows) {
        for (std::size_t column = 0; column < EVENTS.size(); ++column) {
            const auto& [event, happen] = EVENTS[column];
            Umpire umpire;
            row.reach(umpire);
            // Read after reach, since the rows that play a serve arrive at their state through
            // events and don't name it.
            const int before = umpire.state();
            const std::string cell = row.cells[column];
            EXPECT_EQ(happen(umpire), callIn(cell)) << row.situation << ", " << event;
            EXPECT_EQ(umpire.state(), stateAfter(cell, before)) << row.situation << ", " << event;
        }
    }
}

TEST(Umpire, ALaterReturnMakesNoAceAndAPointResetsEverything) {
    Umpire umpire;
    serveLanded(umpire, LEFT);
    (void)umpire.ballHit(RIGHT);
    (void)umpire.ballHit(LEFT);
    (void)umpire.courtTouched(RIGHT);
    // Player 1 met the return in the air, so the ball has now bounced twice on the right. The
    // first bounce kept state 10 and this one ends the point.
    EXPECT_EQ(umpire.courtTouched(RIGHT), (Call{Call::POINT, LEFT})) << "The ace went with the first return";

    // The call above left the umpire in state 10, so beginPoint has to clear the state, the
    // bounces and the claim to an ace by itself.
    umpire.beginPoint(RIGHT);
    EXPECT_EQ(umpire.state(), PointState::P_RIGHT_TO_SERVE);
    (void)umpire.ballHit(RIGHT);
    (void)umpire.ballHit(RIGHT);
    EXPECT_EQ(umpire.courtTouched(LEFT), Call{}) << "The bounces of the last point are forgotten";
    EXPECT_EQ(umpire.courtTouched(LEFT), (Call{Call::ACE, RIGHT}));
}

// Besides calling nothing, an event must not move these states: a ball still rolling after the
// point can't bring the umpire back into play.
TEST(Umpire, EndedPointsAndStatesOutsidePlayCallNothing) {
    for (const int state : {PointState::START_GAME, PointState::ROUND_ENDED, PointState::GAME_ENDED,
                            PointState::SET_ENDED, PointState::MATCH_ENDED}) {
        Umpire umpire;
        umpire.setState(state);
        for (const auto& [event, happen] : EVENTS) {
            EXPECT_EQ(happen(umpire), Call{}) << state << ", " << event;
            EXPECT_EQ(umpire.state(), state);
        }
    }
}

} // namespace
} // namespace tennis
