#include "team/objects/Ball.h"

#include "sport/objects/QelPlayer.h"
#include "team/effects/BallEffectReceiver.h"
#include "team/objects/Branka.h"

namespace team {

Ref<ruze::EffectReceiver> Ball::createEffectReceiver() { return make<BallEffectReceiver>("ER", body(), this); }

void Ball::scaleBall(double newScale, int duration) {
    MatchBall::scaleBall(newScale, duration);
    playNamedSound("Effect_Small_Ball");
}

void Ball::handleBeginContact(const platform::Contact& contact) {
    // Only a figure whose filter accepts the ball gets here; those of a match pass through it.
    if (auto* player = contact.other<sport::QelPlayer>()) {
        enablePhysics();
        setLastPlayerTouched(player);
    }
    MatchBall::handleBeginContact(contact);
}

std::string_view Ball::contactSound(const platform::Contact& contact) const {
    if (contact.other<Branka>() || contact.other<sport::QelPlayer>()) return {};
    return MatchBall::contactSound(contact);
}

} // namespace team
