/*
 * Turns a locked player or racket into an offer and carries out the purchase. The two public
 * functions look up what the picker shows and hand it to offerUnlock, which opens the price window
 * and returns without waiting; lock, payment and display change later, when the answer arrives.
 * The returned value therefore tells only that an offer was made, not that it was accepted.
 */
#include "tennis/screen/Unlocking.h"

#include "platform/audio/SoundManager.h"
#include "ruze/QelEngine.h"
#include "ruze/levels/ALevel.h"
#include "ruze/screen/ALevelScreen.h"
#include "sport/gameData/Currency.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/objects/QelPlayerSelect.h"
#include "sport/window/UnlockOffer.h"
#include "tennis/gameData/Coins.h"
#include "tennis/gameSetup/RacketPresets.h"
#include "tennis/objects/RacketPickers.h"
#include "tennis/window/TennisBuyConfirmationWindow.h"

namespace tennis {
namespace {

using sport::Currency;

// Any currency other than diamonds is paid in coins.
void pay(int price, const std::string& currency) {
    if (currency == Currency::DIAMONDS)
        Currency::getInstance().addDiamonds(-price);
    else
        spendCoins(price);
}

/// `Item` is a roster entry or a racket. The offer lapses with the picker.
template <class Item>
// NOLINTNEXTLINE(performance-unnecessary-value-param): `params` is moved on, which the check misses in a template.
bool offerUnlock(ruze::ALevelScreen& screen, platform::SpriteObject& picker, Item* item, Value params,
                 const Callback<>& showUnlocked) {
    if (!item || !item->locked()) return false;

    const auto window = make<TennisBuyConfirmationWindow>(
        sport::unlockOffer(*screen.currentLevel(), picker, item->coinPrice(), item->diamondPrice(), std::move(params)));
    // Price and currency are copied when the offer is made, and the Ref keeps the item until the
    // answer comes.
    window->onAnswerChosen_Sig.add(&picker,
                                   [item = Ref<Item>(item), price = window->cash(), currency = window->currencyType(),
                                    showUnlocked](int answer, const Value&) {
                                       if (answer != TennisBuyConfirmationWindow::ANSWER_YES) return;
                                       // Opened before showUnlocked runs, because for a player
                                       // that reads the lock again to update the figure.
                                       item->setLocked(false);
                                       pay(price, currency);
                                       showUnlocked();
                                       ruze::QelEngine::instance().sound().playSound("Unlock_Character");
                                   });
    screen.openExternalWindow(window);
    screen.engine().sound().playSound("Locked_Character");
    return true;
}

} // namespace

bool offerPlayerUnlock(ruze::ALevelScreen& screen, sport::QelPlayerSelect& figure, Callback<> onUnlocked) {
    sport::Player* player = sport::PlayerPresets::getPlayer(figure.playerID());
    // The lock is read for the player now on show: if A was bought while the picker has moved to a
    // locked B, B stays locked.
    const auto showUnlocked = [&figure, onUnlocked = std::move(onUnlocked)] {
        // A second finger may have stepped the picker on under the bubble.
        figure.setLocked(sport::PlayerPresets::getPlayer(figure.playerID())->locked());
        onUnlocked();
    };
    return offerUnlock(screen, figure, player,
                       Value::map({{"player", figure.playerID()}, {"playerSelect", Value::weak(&figure)}}),
                       {&figure, showUnlocked});
}

bool offerRacketUnlock(ruze::ALevelScreen& screen, ARacketPicker& picker, Callback<> onUnlocked) {
    const auto showUnlocked = [&picker, onUnlocked = std::move(onUnlocked)] {
        // Setting the racket that is already shown makes the picker take it up anew, now without
        // its lock.
        picker.setRacket(picker.racketID());
        onUnlocked();
    };
    return offerUnlock(screen, picker, RacketPresets::getRacket(picker.racketID()),
                       Value::map({{"racket", picker.racketID()}, {"racketPicker", Value::weak(&picker)}}),
                       {&picker, showUnlocked});
}

} // namespace tennis
