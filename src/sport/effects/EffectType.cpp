/*
 * Answers each question about a power-up from one constant table with a row per effect type. Every
 * public method goes through findRow, which turns a number outside the table into null, and the
 * method passes that on as null or nullopt. A row's position is its type number, so the rows must
 * stay in the order of the constants in EffectType, and a new type needs both a constant and a row
 * at the same place.
 */
#include "sport/effects/EffectType.h"

#include "platform/audio/SoundManager.h"
#include "platform/framework/Engine.h"
#include "ruze/assets/AAssets.h"
#include "ruze/display/Picture.h"

#include <array>

namespace sport {
namespace {

struct Row {
    const char* icon;
    // Null for a type without a sound, so it has to be tested before it is used as a name.
    const char* sound;
    const char* textKey;
    /// A factor, seconds or coins, as the type's receiver reads it.
    double modifier;
    int seconds;
};

/// By type.
constexpr std::array<Row, EffectType::NUM_OF_EFFECTS> TYPES{{
    {"effect_ico_ice", "Effect_Ice", "powerUp_ice", 5, 1},
    {"effect_ico_bubblegum", "Effect_Bubblegum", "powerUp_noJump", 5, 1},
    {"effect_ico_sliz", "Effect_Slime", "powerUp_sliz", 0.87, 5},
    {"effect_ico_ball_shrink", nullptr, "powerUp_zmenseni", 1, 5},
    {"effect_ico_ball_grow", nullptr, "powerUp_zvetseni", 12.0 / 7, 5},
    {"effect_ico_gypsum", "Effect_Gypsum", "powerUp_weakness", 0.87, 5},
    {"effect_ico_strenght", "Effect_Strength", "powerUp_sila", 1.2, 7},
    {"effect_ico_jump", "Jump", "powerUp_jump", 1.3, 5},
    {"effect_ico_speed", "Effect_Speed", "powerUp_speed", 1.5, 5},
    {"effect_ico_fart", "Fart", "FART", 2, 2},
    {"effect_ico_cash", "Effect_Cash", "CASH_BONUS", 10, 1},
}};

// Both ends are tested because the number is used directly as an index: 10 gives the cash row,
// while 11 and -1 give null.
const Row* findRow(int effectType) {
    return effectType >= 0 && effectType < EffectType::NUM_OF_EFFECTS ? &TYPES[effectType] : nullptr;
}

} // namespace

Ref<Texture> EffectType::getPowerUpTexture(int effectType) {
    const Row* row = findRow(effectType);
    return row ? ruze::AAssets::getTexture(row->icon) : nullptr;
}

platform::ManagedSound* EffectType::getPowerUpSound(int effectType) {
    const Row* row = findRow(effectType);
    return row && row->sound ? platform::Engine::instance().sound().getSound(row->sound) : nullptr;
}

std::optional<std::string> EffectType::getEffDescription(int effectType) {
    const Row* row = findRow(effectType);
    if (!row) return std::nullopt;
    return row->textKey;
}

Ref<ruze::Effect> EffectType::getDefaultEffectOfType(int effectType, int target) {
    const Row* row = findRow(effectType);
    if (!row) return nullptr;
    // For SLIME (2) this gives modifier 0.87 and duration 5, with the caller's target kept as the
    // object type.
    return make<ruze::Effect>(ruze::Effect::Params{
        .effectType = effectType, .modifier = row->modifier, .duration = row->seconds, .objectType = target});
}

Ref<Sprite> EffectType::getPowerUpGraphic(int effectType, bool isNegative) {
    const Row* row = findRow(effectType);
    if (!row) return nullptr;
    const auto graphic = make<Sprite>();
    // The background is added before the icon, so that the icon lies over it.
    graphic->addChild(ruze::makeImage(isNegative ? "effect_podklad_red" : "effect_podklad_green"));
    graphic->addChild(ruze::makeImage(row->icon));
    return graphic;
}

} // namespace sport
