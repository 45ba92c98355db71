/*
 * Tracks one point as a state and turns each hit and landing into a call. A good serve runs from
 * toServe through serving, after the toss, and served, after the strike, to receiving once it
 * lands opposite. Each return then makes the other side the receiver. A call that ends the point
 * does not reset the state, so beginPoint() must run before the next serve.
 */
#include "tennis/level/Umpire.h"

namespace tennis {

void Umpire::beginPoint(PlayerSide server) {
    state_ = toServe(server);
    forgetBounces();
    acePossible_ = true;
}

Call Umpire::ballHit(PlayerSide hitter) {
    const PlayerSide other = opposite(hitter);
    if (state_ == toServe(hitter)) {
        state_ = serving(hitter);
        return {Call::TOSS, hitter};
    }
    if (state_ == serving(hitter)) {
        state_ = served(hitter);
        return {};
    }
    // The other side becomes receiver at once, before any bounce, so it may also play the ball out
    // of the air.
    if (state_ == receiving(hitter)) {
        forgetBounces();
        acePossible_ = false;
        state_ = receiving(other);
        return {};
    }
    // Nobody may touch a serve before it has landed, nor a ball that is the other's to play.
    if (state_ == served(hitter) || state_ == served(other) || mayHit(state_, other)) return {Call::POINT, other};
    return {};
}

Call Umpire::courtTouched(PlayerSide side) {
    const PlayerSide other = opposite(side);
    if (state_ == toServe(side) || state_ == receiving(other)) return {Call::POINT, other};
    if (state_ == toServe(other) || state_ == serving(other)) return {Call::POINT, side};
    if (state_ == serving(side) || state_ == served(side) || state_ == toLet(side)) return {Call::FAULT, side};
    if (state_ == toLet(other)) return {Call::LET, other};
    // This must come before the first-bounce case, or a second bounce would count as a first. When
    // LEFT's serve lands in RIGHT's court, RIGHT becomes receiver with a bounce noted; a second
    // landing there gives LEFT an ace.
    if (state_ == receiving(side) && bounced(side)) return notReturnedBy(side);
    if (state_ == receiving(side) || state_ == served(other)) {
        bounced(side) = true;
        state_ = receiving(side);
    }
    return {};
}

Call Umpire::outTouched(PlayerSide side) {
    // A ball that bounced in and then ran out was good, so the hitter wins. Left to the loop, it
    // would be called OUT in the receiver's favour.
    if (state_ == receiving(side) && bounced(side)) return notReturnedBy(side);
    for (const PlayerSide player : {LEFT, RIGHT}) {
        if (state_ == toServe(player)) return {Call::POINT, opposite(player)};
        if (state_ == serving(player) || state_ == served(player) || state_ == toLet(player))
            return {Call::FAULT, player};
        if (state_ == receiving(player)) return {Call::OUT, player};
    }
    return {};
}

void Umpire::netTouched() {
    // Only a serve in flight is affected; a net touch in a rally changes nothing. Where the ball
    // lands next decides between a let and a fault.
    for (const PlayerSide server : {LEFT, RIGHT})
        if (state_ == served(server)) state_ = toLet(server);
}

Call Umpire::notReturnedBy(PlayerSide receiver) const {
    // The flag holds from beginPoint() until the receiver's first legal hit, so a point lost later
    // in the rally is never an ace.
    return {acePossible_ ? Call::ACE : Call::POINT, opposite(receiver)};
}

} // namespace tennis
