/*
 * Gives each sound one constant whose text is both its name and the stem of its file. The
 * constructor puts the constants into the base class's groups, and the embedded and external
 * catalogues pick from the same constants to decide where a sound is loaded from. Adding a sound
 * therefore takes a constant here, an entry in the constructor's list and a file of the same name.
 */
#pragma once

#include "ruze/assets/ASoundAssets.h"

namespace sport {

/// Every sound name of the game, and the group that it is registered in.
class SoundAssets final : public ruze::ASoundAssets {
public:
    // Fills the groups on every construction, so a temporary object is enough to read them, as
    // `MobileEmbeddedSoundAssets::names` does.
    SoundAssets();

    // Power-ups, rewards and moves.
    static constexpr const char* Effect_Bubblegum = "Effect_Bubblegum";
    // The constants are plain character pointers, so comparing two of them with == compares
    // addresses. Convert one side to a string first, as the catalogues do by keeping their names
    // in string vectors.
    static constexpr const char* Effect_Gypsum = "Effect_Gypsum";
    static constexpr const char* Effect_Ice = "Effect_Ice";
    // A different sound from `Jump` below: the two load "sounds/Effect_Jump.wav" and
    // "sounds/Jump.wav".
    static constexpr const char* Effect_Jump = "Effect_Jump";
    static constexpr const char* Effect_Large_Ball = "Effect_Large_Ball";
    static constexpr const char* Fart = "Fart";
    static constexpr const char* Effect_Slime = "Effect_Slime";
    static constexpr const char* Effect_Small_Ball = "Effect_Small_Ball";
    static constexpr const char* Effect_Speed = "Effect_Speed";
    static constexpr const char* Effect_Strength = "Effect_Strength";
    static constexpr const char* Effect_Weakness = "Effect_Weakness";
    static constexpr const char* Power_Up = "Power_Up";
    static constexpr const char* Power_Down = "Power_Down";
    static constexpr const char* Achievement_Acquired = "Achievement_Acquired";
    static constexpr const char* Hint = "Hint";
    // The one effect that comes from an external file. It stays in the effect group, but the
    // embedded catalogue erases it from its own list, so it is not queued twice.
    static constexpr const char* High_Score = "High_Score";
    static constexpr const char* Effect_Cash = "Effect_Cash";
    static constexpr const char* Jump = "Jump";
    static constexpr const char* Tennis_Swing_Backhand = "Tennis_Swing_Backhand";
    static constexpr const char* Upgrade_Bought = "Upgrade_Bought";

    // Two hits for each thing that serves as a racket.
    static constexpr const char* Tenis_Banjo_1 = "Tenis_Banjo_1";
    // Nothing in the types ties the two hits together. Each is a separate entry in the effect
    // group, so a new racket needs both constants and both entries.
    static constexpr const char* Tenis_Banjo_2 = "Tenis_Banjo_2";
    static constexpr const char* Tenis_Baseball_1 = "Tenis_Baseball_1";
    static constexpr const char* Tenis_Baseball_2 = "Tenis_Baseball_2";
    static constexpr const char* Tenis_Destnik_1 = "Tenis_Destnik_1";
    static constexpr const char* Tenis_Destnik_2 = "Tenis_Destnik_2";
    static constexpr const char* Tenis_Gitara_1 = "Tenis_Gitara_1";
    static constexpr const char* Tenis_Gitara_2 = "Tenis_Gitara_2";
    static constexpr const char* Tenis_Kladivo_1 = "Tenis_Kladivo_1";
    static constexpr const char* Tenis_Kladivo_2 = "Tenis_Kladivo_2";
    static constexpr const char* Tenis_Lopata_1 = "Tenis_Lopata_1";
    static constexpr const char* Tenis_Lopata_2 = "Tenis_Lopata_2";
    static constexpr const char* Tenis_Mec_1 = "Tenis_Mec_1";
    // The sounds with a longer stem, `Tenis_Mec_Machnuti_1` to `Tenis_Mec_Odraz_2`, are separate
    // entries. Names are matched as whole strings, so a shared beginning does not mix them up.
    static constexpr const char* Tenis_Mec_2 = "Tenis_Mec_2";
    static constexpr const char* Tenis_Obusek_1 = "Tenis_Obusek_1";
    static constexpr const char* Tenis_Obusek_2 = "Tenis_Obusek_2";
    static constexpr const char* Tenis_Pacidlo_1 = "Tenis_Pacidlo_1";
    static constexpr const char* Tenis_Pacidlo_2 = "Tenis_Pacidlo_2";
    static constexpr const char* Tenis_Placacka_1 = "Tenis_Placacka_1";
    static constexpr const char* Tenis_Placacka_2 = "Tenis_Placacka_2";
    static constexpr const char* Tenis_Sekera_1 = "Tenis_Sekera_1";
    static constexpr const char* Tenis_Sekera_2 = "Tenis_Sekera_2";
    static constexpr const char* Tenis_Strasiak_1 = "Tenis_Strasiak_1";
    static constexpr const char* Tenis_Strasiak_2 = "Tenis_Strasiak_2";
    static constexpr const char* Tenis_Valecek_Malovanie_1 = "Tenis_Valecek_Malovanie_1";
    static constexpr const char* Tenis_Valecek_Malovanie_2 = "Tenis_Valecek_Malovanie_2";
    static constexpr const char* Tenis_Vidle_1 = "Tenis_Vidle_1";
    static constexpr const char* Tenis_Vidle_2 = "Tenis_Vidle_2";
    static constexpr const char* Tenis_Zachodovy_Zvon_1 = "Tenis_Zachodovy_Zvon_1";
    static constexpr const char* Tenis_Zachodovy_Zvon_2 = "Tenis_Zachodovy_Zvon_2";
    static constexpr const char* Tenis_Zidle_1 = "Tenis_Zidle_1";
    static constexpr const char* Tenis_Zidle_2 = "Tenis_Zidle_2";
    static constexpr const char* Tenis_Znacka_1 = "Tenis_Znacka_1";
    static constexpr const char* Tenis_Znacka_2 = "Tenis_Znacka_2";
    static constexpr const char* Tenis_Kost_1 = "Tenis_Kost_1";
    static constexpr const char* Tenis_Kost_2 = "Tenis_Kost_2";
    static constexpr const char* Tenis_Lizatko_1 = "Tenis_Lizatko_1";
    static constexpr const char* Tenis_Lizatko_2 = "Tenis_Lizatko_2";
    static constexpr const char* Tenis_Mec_Machnuti_1 = "Tenis_Mec_Machnuti_1";
    static constexpr const char* Tenis_Mec_Machnuti_2 = "Tenis_Mec_Machnuti_2";
    static constexpr const char* Tenis_Mec_Odraz_1 = "Tenis_Mec_Odraz_1";
    static constexpr const char* Tenis_Mec_Odraz_2 = "Tenis_Mec_Odraz_2";
    static constexpr const char* Tenis_Metla_1 = "Tenis_Metla_1";
    static constexpr const char* Tenis_Metla_2 = "Tenis_Metla_2";
    static constexpr const char* Tenis_Odraz_1 = "Tenis_Odraz_1";
    static constexpr const char* Tenis_Odraz_2 = "Tenis_Odraz_2";

    // The court.
    static constexpr const char* Tenis_Odraz_2_od_Zeme = "Tenis_Odraz_2_od_Zeme";
    static constexpr const char* Tenis_Odraz_Potlesk = "Tenis_Odraz_Potlesk";
    // Ends in 1 like the racket hits, but there is no second sound to go with it.
    static constexpr const char* Tenis_Sit_1 = "Tenis_Sit_1";

    // The pickers.
    static constexpr const char* Locked_Character = "Locked_Character";
    static constexpr const char* Unlock_Character = "Unlock_Character";

    // Buttons. No sound is provided for the roll-over, so it is never registered.
    static constexpr const char* Button_Click = "Button_Click";
    // Listed in the interface group, yet the embedded catalogue adds only `Button_Click` from that
    // group, and the external one does not name the roll-over. No file is queued for it.
    static constexpr const char* Button_RollOver = "Button_RollOver";

    // Loaded from an external file, so it needs no "sounds/Music.wav" among the built-in ones.
    static constexpr const char* Music = "Music";
};

} // namespace sport
