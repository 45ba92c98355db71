/*
 * Holds the fixed table of playable characters and a search by id. The table is a compile-time
 * constant that all including files share, so an iterator from the search stays valid for the
 * whole run. `PlayerSetup` copies a row's stats into its own basic values and falls back on
 * average ones when the search finds nothing. The search compares ids only, so it works whatever
 * the order of the rows.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace sport {

/// From 0 to 100.
struct BasicStats {
    // Sets the speed that a hit gives the ball. `PlayerSetup` maps 0 to 220 and 100 to 280, so a
    // 20 gives 220 + 0.2 * 60 = 232 before any bonus.
    int strength;
    // Sets the limit of the walking speed, from 60 at 0 to 110 at 100: a 5 gives 62.5.
    int speed;
    // Sets the take-off speed of a jump, from 180 at 0 to 360 at 100: an 80 gives 324.
    int jump;
};

// The rows of the table are filled in by position, so the order of these fields must match theirs.
// The two views refer to string literals, which live as long as the program.
struct RosterRow {
    /// "pm" for a man or "pf" for a woman, then a number.
    std::string_view id;
    // For display only; rows are looked up by `id`.
    std::string_view name;
    // In coins. Rows with equal stats can differ in price, as "pf07" at 8000 and "pm13" at 9000
    // do.
    int coinPrice;
    // The values without any bonus; what a player buys is kept in the saved data, never here.
    BasicStats stats;
};

/// The data behind `PlayerPresets` and `PlayerSetup`, in the order of browsing, which follows the price only roughly.
inline constexpr auto ROSTER = std::to_array<RosterRow>({
    // clang-format off
    {"pf13", "Mina Topspin", 3000, {20, 5, 5}},
    {"pm28", "Rusty Volley", 3000, {20, 5, 5}},
    {"pf04", "Vi Bobbin", 6000, {22, 13, 13}},
    {"pm24", "Cap Dinko", 6000, {22, 13, 13}},
    {"pf07", "Pippa Plait", 8000, {27, 13, 16}},
    {"pm13", "Fuzz Lobbo", 9000, {27, 13, 16}},
    {"pm16", "Grandpa Let", 10000, {29, 16, 16}},
    {"pf12", "Zuri Zing", 10000, {29, 16, 16}},
    {"pf01", "Sunny Slice", 12000, {27, 24, 20}},
    {"pm27", "Ned Netcord", 13000, {27, 24, 20}},
    {"pm07", "Sarge Smash", 15000, {29, 24, 24}},
    {"pf26", "Nana Knit", 16000, {29, 24, 24}},
    {"pf20", "Amira Ace", 16000, {31, 20, 28}},
    {"pm30", "Moppy Joe", 17000, {31, 20, 28}},
    {"pm12", "Raj Rally", 18000, {34, 24, 28}},
    {"pf29", "Kiki Spin", 19000, {34, 24, 28}},
    {"pm11", "Timber Tom", 26000, {38, 31, 35}},
    {"pm18", "Chef Flambo", 25000, {40, 31, 31}},
    {"pf15", "Nurse Ouch", 26000, {38, 31, 35}},
    {"pf27", "Fifi Filet", 25000, {40, 31, 31}},
    {"pf05", "Dusty Deuce", 31000, {43, 39, 35}},
    {"pm32", "Spike Riot", 36000, {43, 40, 35}},
    {"pm17", "Salty Stan", 32000, {43, 39, 35}},
    {"pm10", "Lord Lob", 40000, {40, 46, 46}},
    {"pm15", "Hardhat Hal", 39000, {47, 39, 43}},
    {"pf10", "DJ Dropshot", 41000, {40, 46, 46}},
    {"pf28", "Greta Gloom", 38000, {47, 39, 43}},
    {"pm20", "Prof. Fizz", 43000, {47, 46, 43}},
    {"pf17", "Dot Beehive", 44000, {47, 46, 43}},
    {"pf03", "Daisy Daze", 47000, {45, 50, 50}},
    {"pm26", "Sly Swipe", 48000, {45, 50, 50}},
    {"pm01", "Sleuth Sid", 49000, {47, 50, 50}},
    {"pf31", "Loopy Lou", 49000, {47, 50, 50}},
    {"pm02", "Ulf Uproar", 56000, {47, 61, 50}},
    {"pf21", "Coral Dive", 57000, {47, 61, 50}},
    {"pm14", "Patch Plank", 58000, {49, 54, 56}},
    {"pf24", "Betty Blaze", 59000, {49, 54, 58}},
    {"pm19", "Honko", 67000, {52, 65, 58}},
    {"pf19", "Hush Hush", 68000, {52, 65, 58}},
    {"pf06", "Queen Love", 72000, {59, 58, 65}},
    {"pm04", "El Rebote", 75000, {54, 65, 65}},
    {"pf11", "Hexy Hazel", 76000, {54, 65, 65}},
    {"pm29", "Sir Clank", 72000, {58, 69, 69}},
    {"pm05", "Wiz Whiffle", 82000, {52, 69, 73}},
    {"pf22", "Pyra Mida", 83000, {52, 69, 73}},
    {"pm03", "Count Fault", 83000, {56, 65, 73}},
    {"pm09", "Rotten Ron", 90000, {65, 65, 58}},
    {"pf16", "Ooga Bea", 78000, {65, 65, 58}},
    {"pm31", "Servo Forty", 98000, {58, 69, 69}},
    {"pm23", "Tut Tangle", 86000, {61, 69, 69}},
    {"pm25", "Bam Boo", 81000, {58, 73, 69}},
    {"pf23", "Miss Mittens", 92000, {56, 73, 76}},
    {"pf09", "Nova Orbit", 92000, {61, 73, 73}},
    {"pf32", "Hissy Fit", 95000, {60, 76, 73}},
    {"pf14", "Impy Ember", 100000, {59, 74, 76}},
    {"pf02", "Lily Hopper", 97000, {58, 76, 76}},
    {"pf08", "Berry Sweet", 96000, {60, 76, 74}},
    {"pm06", "Zorblip", 125000, {65, 73, 73}},
    {"pm08", "Scorchio", 135000, {65, 73, 73}},
    {"pm21", "Bonehead Bo", 95000, {61, 80, 73}},
    {"pf25", "Glitterhoof", 125000, {58, 76, 80}},
    {"pf30", "Inky Eight", 115000, {62, 76, 76}},
    {"pf18", "Cherry Top", 99000, {65, 76, 73}},
    {"pm22", "Finn Chomp", 120000, {65, 80, 73}},
    // clang-format on
});

/// `ROSTER.end()` for an id that is not in it.
[[nodiscard]] constexpr auto findRosterRow(std::string_view id) {
    // Goes through the rows from the top and stops at the first whole, case-sensitive match, so a
    // second row with the same id would never be found. Compare the result with `ROSTER.end()`
    // before reading through it.
    return std::ranges::find(ROSTER, id, &RosterRow::id);
}

} // namespace sport
