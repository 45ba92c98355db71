/*
 * Sorts the sound names into the three groups that the base class holds.
 */
#include "sport/assets/SoundAssets.h"

namespace sport {

SoundAssets::SoundAssets() {
    // `MobileEmbeddedSoundAssets::names` starts from this list. A name added here is therefore
    // also queued as a built-in file, "sounds/Hint.wav" for `Hint`, unless it is listed as
    // external. A constant left out of the list belongs to no group and is not queued.
    soundNames = {Effect_Bubblegum, Effect_Gypsum, Effect_Ice, Effect_Jump, Effect_Large_Ball, Fart, Effect_Slime, Effect_Small_Ball, Effect_Speed, Effect_Strength, Effect_Weakness, Power_Up, Power_Down, Achievement_Acquired, Hint, High_Score, Effect_Cash, Jump, Tennis_Swing_Backhand, Upgrade_Bought, Tenis_Banjo_1, Tenis_Banjo_2, Tenis_Baseball_1, Tenis_Baseball_2, Tenis_Destnik_1, Tenis_Destnik_2, Tenis_Gitara_1, Tenis_Gitara_2, Tenis_Kladivo_1, Tenis_Kladivo_2, Tenis_Lopata_1, Tenis_Lopata_2, Tenis_Mec_1, Tenis_Mec_2, Tenis_Obusek_1, Tenis_Obusek_2, Tenis_Pacidlo_1, Tenis_Pacidlo_2, Tenis_Placacka_1, Tenis_Placacka_2, Tenis_Sekera_1, Tenis_Sekera_2, Tenis_Strasiak_1, Tenis_Strasiak_2, Tenis_Valecek_Malovanie_1, Tenis_Valecek_Malovanie_2, Tenis_Vidle_1, Tenis_Vidle_2, Tenis_Zachodovy_Zvon_1, Tenis_Zachodovy_Zvon_2, Tenis_Zidle_1, Tenis_Zidle_2, Tenis_Znacka_1, Tenis_Znacka_2, Tenis_Kost_1, Tenis_Kost_2, Tenis_Lizatko_1, Tenis_Lizatko_2, Tenis_Mec_Machnuti_1, Tenis_Mec_Machnuti_2, Tenis_Mec_Odraz_1, Tenis_Mec_Odraz_2, Tenis_Metla_1, Tenis_Metla_2, Tenis_Odraz_1, Tenis_Odraz_2, Tenis_Odraz_2_od_Zeme, Tenis_Odraz_Potlesk, Tenis_Sit_1, Locked_Character, Unlock_Character};
    uiSoundNames = {Button_Click, Button_RollOver};
    // Music is grouped here as music, although the external catalogue lists its file among the
    // interface sounds. That other list only decides what is loaded.
    musicNames = {Music};
}

} // namespace sport
