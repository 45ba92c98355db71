#pragma once

// The common look of the game's screens and windows.

#include "ruze/display/Button.h"
#include "sport/Prelude.h"

#include <string>

namespace ruze {
class SoundButton3S;
}

namespace sport {

using ruze::Button;
using ruze::makeImage;

inline constexpr const char* GAME_FONT = "Poetsen";
/// The game action of the wallet counters, on which screens and levels open the store.
inline constexpr const char* SHOW_STORE_WINDOW = "PURCHASE_WND";

/// A text field in the game's font, whatever font `params` names.
[[nodiscard]] Ref<TextField> makeText(TextField::Params params);
/// The paper panel behind windows and bubbles.
[[nodiscard]] Ref<Scale9Image> makePanel();
/// An image flipped from left to right that still lies right of its position.
[[nodiscard]] Ref<Image> makeMirroredImage(const std::string& textureName);

/// Makes the button click on release.
void addClickSound(Button& button);
/// The click, and no hover state. Giving the button other textures switches hovering on again.
void styleButton(Button& button);

/// A button, or one of its variants, in the game's style.
///
///     makeButton({.texture = "btn_maly_bg1", .icon = "btn_ico_options", .gameAction = "WND_OPTIONS"});
///     makeButton({.icon = "btn_ico_back", .releaseCallback = {this, &Picker::previous}});
template <class T = Button, class... Args>
[[nodiscard]] Ref<T> makeButton(Button::Params params, Args&&... args) {
    const Ref<T> button = make<T>(std::move(params), std::forward<Args>(args)...);
    styleButton(*button);
    return button;
}

/// A button that changes to a screen.
[[nodiscard]] Ref<Button> makeScreenButton(const ruze::TextureArg& texture, const char* icon, const char* screenID);

/// The sound switch with its three icons, in the game's style.
[[nodiscard]] Ref<ruze::SoundButton3S> makeSoundButton(const ruze::TextureArg& texture = "btn_maly_bg1");

/// An animated counter that follows the wallet, as the icon of a silent button that sends SHOW_STORE_WINDOW.
[[nodiscard]] Ref<Button> makeCoinCounter();
[[nodiscard]] Ref<Button> makeDiamondCounter();

} // namespace sport
