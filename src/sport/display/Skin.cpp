/*
 * Builds the widgets that screens share, so that font, click sound and hover behaviour are set in
 * one place. Most buttons go through makeButton, which calls styleButton; the wallet counters are
 * made directly and so get neither the sound nor the hover change.
 */
#include "sport/display/Skin.h"

#include "platform/audio/SoundManager.h"
#include "ruze/QelEngine.h"
#include "ruze/assets/AAssets.h"
#include "ruze/display/SoundButton3S.h"
#include "ruze/screen/ScreenNavID.h"
#include "sport/display/CurrencyDisplay.h"
#include "sport/gameData/Currency.h"

namespace sport {
namespace {

/// Keeps the digits clear of the plus sign on the counter's background.
constexpr int COUNTER_NUMBERS_OFFSET = 48;

Ref<Button> makeCounter(const std::string& icon, Currency::ChangeSignal& changes, int amount) {
    // The display subscribes to the signal itself, so the amount passed here is only the starting
    // value.
    const auto display = make<CurrencyDisplay>(icon, changes, amount, true, COUNTER_NUMBERS_OFFSET);
    display->setBackground("podklad_coins");
    return make<Button>(Button::Params{.icon = display, .buttonID = SHOW_STORE_WINDOW});
}

} // namespace

Ref<TextField> makeText(TextField::Params params) {
    // The params are taken by value, so replacing the font leaves the caller's copy alone.
    params.fontName = GAME_FONT;
    return make<TextField>(std::move(params));
}

Ref<Scale9Image> makePanel() { return ruze::AAssets::getScale9Image("basic"); }

Ref<Image> makeMirroredImage(const std::string& textureName) {
    const Ref<Image> image = makeImage(textureName);
    // Flipping happens about the pivot, so the pivot moves to the right edge first. In an image 40
    // wide, the right edge then lands at 0 and the left edge at 40; without the pivot, the picture
    // would lie left of its position.
    image->setPivotX(image->width());
    image->setScaleX(-1);
    return image;
}

void addClickSound(Button& button) {
    button.setReleasedCSound(ruze::QelEngine::instance().sound().getSound("Button_Click"));
}

void styleButton(Button& button) {
    addClickSound(button);
    button.setOverStateEnabled(false);
}

Ref<ruze::SoundButton3S> makeSoundButton(const ruze::TextureArg& texture) {
    const auto button = makeButton<ruze::SoundButton3S>({.texture = texture});
    button->setUpIcons("btn_ico_sound1", "btn_ico_sound2", "btn_ico_sound3");
    return button;
}

Ref<Button> makeCoinCounter() {
    Currency& wallet = Currency::getInstance();
    // Icon, signal and amount must belong to the same currency, or the counter would start with
    // one and follow another.
    return makeCounter("ico_coin", wallet.onCoinsChanged_Sig, wallet.coins());
}

Ref<Button> makeDiamondCounter() {
    Currency& wallet = Currency::getInstance();
    return makeCounter("ico_diamant", wallet.onDiamondChanged_Sig, wallet.diamond());
}

Ref<Button> makeScreenButton(const ruze::TextureArg& texture, const char* icon, const char* screenID) {
    using ruze::ScreenNavID;
    // The game action is the same for each target screen; the id travels in the params.
    return makeButton({.texture = texture,
                       .icon = icon,
                       .gameAction = ScreenNavID::CHANGE_SCREEN,
                       .params = Value::map({{ScreenNavID::SCREEN_KEY, screenID}})});
}

} // namespace sport
