/*
 * Lets a two-place number display show "AD" as well. Numbers from zero up go to the base class; a
 * negative one fills both places with letter codes, and must then store the number and update the
 * positions itself.
 */
#include "tennis/display/TennisScoreNumberDisplay.h"

namespace tennis {

namespace {

constexpr int PLACES = 2;
constexpr int UNITS = 0;
constexpr int TENS = 1;
/// What a place records while it shows a letter.
constexpr int LETTER_A = -1;
constexpr int LETTER_D = -2;

} // namespace

TennisScoreNumberDisplay::TennisScoreNumberDisplay(int number, Registration anchor, std::string suffix)
    : NumberDisplay({.maxDigits = PLACES, .number = number, .registration = anchor, .suffix = std::move(suffix)}) {}

void TennisScoreNumberDisplay::setNumber(int number) {
    if (number >= 0) return NumberDisplay::setNumber(number);
    // The units are the right-hand place, so D goes there and A into the tens.
    showDigit(UNITS, LETTER_D);
    showDigit(TENS, LETTER_A);
    storeNumber(number, PLACES);
    updatePositions();
}

void TennisScoreNumberDisplay::numberAnimateTo(int number, double duration) {
    if (number >= 0) return NumberDisplay::numberAnimateTo(number, duration);
    changeDigit(UNITS, LETTER_D, duration);
    changeDigit(TENS, LETTER_A, duration);
    storeNumber(number, PLACES);
    updatePositions();
}

// Takes the value of a single place: -1 is the letter A here, though as a whole number it is
// `ADVANTAGE`.
std::string TennisScoreNumberDisplay::symbolFor(int value) const {
    if (value == LETTER_A) return "a";
    return value == LETTER_D ? "d" : NumberDisplay::symbolFor(value);
}

} // namespace tennis
