/*
 * Draws an integer with one image per decimal place, the units at index 0 and higher places to
 * their left. Whether it is shown at once or animated, a value from zero up is clamped, split by
 * repeated division by ten and laid out according to visibleCount_. number_ keeps the value as
 * given, so setting it again redraws the display after a change of suffix or sign mode, and ends
 * running tweens.
 */
#include "ruze/display/NumberDisplay.h"

#include "ruze/display/Picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ruze {
namespace {

constexpr double SWOLLEN_SCALE = 1.3;

int largestWithPlaces(int places) { return toInt(std::pow(10.0, places) - 1); }

/// A digit that is swelling takes no more room than one at rest.
double restingWidth(const Image& image) { return image.getBounds(&image).width; }

} // namespace

// The minus sign needs a place of its own, so three places hold -99 to 999. With a single place
// minInt_ is 0, and no negative number fits.
NumberDisplay::NumberDisplay(const Params& params)
    : registration(params.registration), numberSuffix_(params.suffix), number_(params.number),
      maxInt_(largestWithPlaces(params.maxDigits)), minInt_(-largestWithPlaces(params.maxDigits - 1)),
      showNegativeNumber_(params.showNegativeNumber) {
    if (params.maxDigits < 1) throw ArgumentError("[NumberDisplay] a display needs at least one place");
    places_.resize(static_cast<std::size_t>(params.maxDigits));
}

void NumberDisplay::construct() {
    Sprite::construct();
    for (Place& each : places_) {
        each.image = addChild(makeImage("0" + numberSuffix_));
        each.image->centerPivot();
        // The pivot is in the middle so that a digit swells evenly to all sides. Moving the image
        // down by the pivot puts its top back at y = 0.
        each.image->setY(each.image->pivotY());
    }
    // Only the units show until a value needs more.
    for (int index = 1; index < maxDigits(); ++index) place(index).image->setVisible(false);
    maxSize_ = {place(0).image->width() * maxDigits(), place(0).image->height()};
    // The constructor only stored the number; it can be drawn now that every place has its image.
    setNumber(number_);
    setTouchable(false);
}

NumberDisplay::Place& NumberDisplay::place(int index) {
    // Checked before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index >= maxDigits())
        throw platform::RangeError(
            fmt::format("[NumberDisplay] there is no place {} in a display of {}.", index, maxDigits()));
    return places_[static_cast<std::size_t>(index)];
}

std::string NumberDisplay::symbolFor(int value) const { return value < 0 ? "minus" : std::to_string(value); }

Ref<Texture> NumberDisplay::textureFor(int value) const { return TextureArg(symbolFor(value) + numberSuffix_); }

void NumberDisplay::storeNumber(int number, int visibleCount) {
    number_ = number;
    visibleCount_ = visibleCount;
}

void NumberDisplay::setNumberSuffix(std::string suffix) {
    numberSuffix_ = std::move(suffix);
    setNumber(number_);
}

void NumberDisplay::setShowNegativeNumber(bool show) {
    showNegativeNumber_ = show;
    setNumber(number_);
}

void NumberDisplay::stopAnimations() { setNumber(number_); }

double NumberDisplay::visibleDigitsWidth() const { return visibleCount_ * restingWidth(*places_.front().image); }

// Lays the places out from the right edge. Three digits of width 20 have that edge at 60 for
// TOP_LEFT, at 0 for TOP_RIGHT and at 30 for CENTER, so the units begin at 40, -20 or 10. The
// pivot is added because an image's x is that of its pivot.
void NumberDisplay::updatePositions() {
    const double width = visibleDigitsWidth();
    const double step = restingWidth(*place(0).image);
    double right = width;
    if (registration == TOP_RIGHT) right = 0;
    if (registration == CENTER) right = half(visibleCount_ * toInt(step));
    for (int index = 0; index < visibleCount_; ++index)
        place(index).image->setX(right - (index + 1) * step + place(0).image->pivotX());
}

// At once

void NumberDisplay::setNumber(int number) {
    number_ = number;
    // Places that the new value does not need are settled too, since showMagnitude() merely hides
    // them and would leave their tweens running.
    for (Place& each : places_) settle(each);
    if (number >= 0) {
        showMagnitude(std::min(number, maxInt_));
    } else if (showNegativeNumber_ && minInt_ < 0) {
        // showMagnitude() leaves visibleCount_ at the first free place, which takes the sign: -42
        // puts 2, 4 and the minus in places 0, 1 and 2. The clamp to minInt_ keeps that place
        // free.
        showMagnitude(-std::max(number, minInt_));
        showDigit(visibleCount_++, MINUS);
    } else {
        // Neither visibility nor visibleCount_ changes here, so setting 57 and then -3 shows two
        // minus signs.
        for (Place& each : places_) {
            each.value = MINUS;
            each.image->setTexture(textureFor(MINUS));
        }
    }
    updatePositions();
}

void NumberDisplay::showMagnitude(int magnitude) {
    visibleCount_ = 0;
    for (int index = 0; index < maxDigits(); ++index, magnitude /= 10) {
        // The units show even for 0. In 305 the inner zero shows as well, because 3 is still left
        // to divide when its turn comes; leading zeros find nothing left and are hidden.
        if (index == 0 || magnitude != 0) {
            showDigit(index, magnitude % 10);
            ++visibleCount_;
        } else {
            place(index).value = 0;
            place(index).image->setVisible(false);
        }
    }
}

void NumberDisplay::showDigit(int index, int value) {
    Place& shown = place(index);
    settle(shown);
    shown.value = value;
    shown.image->setTexture(textureFor(value));
    shown.image->setVisible(true);
}

// Brings a place to rest, and also serves as the end of a fade. A place caught fading is hidden,
// with its alpha back at 1 so that it is opaque when shown again.
void NumberDisplay::settle(Place& place) {
    displayClock().removeTweens(place.image);
    place.image->setScale(1);
    place.image->setAlpha(1);
    if (std::exchange(place.fading, false)) place.image->setVisible(false);
}

// Animated

void NumberDisplay::numberAnimateTo(int number, double duration) {
    number_ = number;
    if (number >= 0) {
        animateMagnitude(std::min(number, maxInt_), duration);
    } else {
        if (showNegativeNumber_)
            showDigit(0, MINUS);
        else
            changeDigit(0, MINUS, duration);
        for (int index = 1; index < maxDigits(); ++index) {
            if (showNegativeNumber_) place(index).value = 0;
            hideDigit(index, duration);
        }
    }
    updatePositions();
}

// Splits the value as showMagnitude() does, but moves only what differs: from 105 to 115 only the
// tens swell, and from 105 to 98 the hundreds fade out.
void NumberDisplay::animateMagnitude(int magnitude, double duration) {
    visibleCount_ = 0;
    for (int index = 0; index < maxDigits(); ++index, magnitude /= 10) {
        if (index == 0 || magnitude != 0) {
            changeDigit(index, magnitude % 10, duration);
            ++visibleCount_;
        } else {
            place(index).value = 0;
            hideDigit(index, duration);
        }
    }
}

void NumberDisplay::changeDigit(int index, int value, double duration) {
    const Place& changed = place(index);
    // Equal values alone do not allow a skip. A hidden place records 0, so going from 5 to 105
    // would otherwise leave the tens hidden.
    if (changed.value != value || changed.fading || !changed.image->visible()) animateDigit(index, value, duration);
}

void NumberDisplay::animateDigit(int index, int newValue, double duration) {
    Place& changed = place(index);
    Image* image = changed.image;
    // This also stops a fade, whose completion would hide the digit again.
    displayClock().removeTweens(image);
    changed.fading = false;
    // Recorded at once, although the texture follows halfway, so that a further change compares
    // with the value being animated to.
    changed.value = newValue;
    if (!image->visible()) {
        image->setVisible(true);
        // A new place stays transparent while it swells and appears during the shrinking half,
        // when it already has its texture.
        image->setAlpha(0);
    }

    const auto shrink = make<Tween>(image, duration / 2);
    shrink->animate(SCALE, 1).animate(ALPHA, 1);
    // The texture is looked up now but put on when the shrinking starts, with the digit at its
    // largest. At a duration of 0.5 that is after 0.25.
    shrink->onStart({image, [image, texture = textureFor(newValue)] { image->setTexture(texture); }});
    displayClock().tween(image, duration / 2).animate(SCALE, SWOLLEN_SCALE).setNextTween(shrink);
}

void NumberDisplay::hideDigit(int index, double duration) {
    Place& hidden = place(index);
    if (hidden.fading || !hidden.image->visible()) return;
    hidden.fading = true;
    // The captured reference stays valid because places_ gets its size in the constructor and is
    // not resized later.
    displayClock().tween(hidden.image, duration / 2).animate(ALPHA, 0).onComplete({this, [&hidden] {
                                                                                       settle(hidden);
                                                                                   }});
}

} // namespace ruze
