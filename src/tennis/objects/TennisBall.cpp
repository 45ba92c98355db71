/*
 * Fits the shared match ball to tennis by overriding its hooks: a contact with the net gets its
 * own sound, paid coins are added to the user data, and a change of size also swaps the texture
 * and plays an effect.
 */
#include "tennis/objects/TennisBall.h"

#include "ruze/assets/AAssets.h"
#include "sport/assets/SoundAssets.h"
#include "tennis/effects/TennisBallEffectReceiver.h"
#include "tennis/gameData/TennisUserData.h"
#include "tennis/objects/Net.h"

namespace tennis {

using sport::SoundAssets;

Ref<ruze::EffectReceiver> TennisBall::createEffectReceiver() {
    return make<TennisBallEffectReceiver>("ER", body(), this);
}

std::string_view TennisBall::contactSound(const platform::Contact& contact) const {
    return contact.other<Net>() ? SoundAssets::Tenis_Sit_1 : MatchBall::contactSound(contact);
}

// The wallet is saved at once, so the count goes with it: a game closed mid-match keeps both.
void TennisBall::onCoinsPaid(int coins) { TennisUserData::current().addEarnedCoins(coins, true); }

void TennisBall::scaleBall(double newScale, int duration) {
    MatchBall::scaleBall(newScale, duration);
    // Strictly greater: a scale equal to normalScale takes the small ball's texture and sound.
    const bool big = newScale > normalScale;
    ballGraphic().setTexture(ruze::AAssets::getTexture(big ? "ball_big" : "ball"));
    playNamedSound(big ? SoundAssets::Effect_Large_Ball : SoundAssets::Effect_Small_Ball);
}

} // namespace tennis
