/*
 * Draws a place number over a medal. The number display is the only store of the place, so
 * setPlace must change the digits and the medal together to keep them in step.
 */
#include "sport/display/PlaceDisplay.h"

#include "ruze/display/NumberDisplay.h"
#include "ruze/display/Picture.h"

namespace sport {
namespace {

using ruze::NumberDisplay;

const char* medalFor(int place) {
    switch (place) {
    case 1: return "medal_gold";
    case 2: return "medal_silver";
    case 3: return "medal_bronze";
    default: return "medal_green";
    }
}

} // namespace

// Place 0 falls to the default case, so the medal is green until setPlace is called.
PlaceDisplay::PlaceDisplay(std::string name, const platform::ObjectParams& params)
    : SpriteObject(std::move(name), params), medal_(ruze::makeImage(medalFor(0))),
      number_(make<NumberDisplay>(
          NumberDisplay::Params{.maxDigits = 2, .registration = NumberDisplay::CENTER, .suffix = "b"})) {}

void PlaceDisplay::initialize() {
    SpriteObject::initialize();
    const auto face = make<Sprite>();
    face->addChild(medal_);
    face->addChild(number_);
    // The x is the medal's middle, while the y leaves equal room above and below the digits: a
    // medal 60 high with digits 20 high gives y = 20.
    number_->setPosition(half(medal_->width()), half(medal_->height() - number_->height()));
    setRegistration(platform::Registration::CENTER);
    setView(face);
}

void PlaceDisplay::onDispose() {
    medal_->dispose();
    number_->dispose();
    SpriteObject::onDispose();
}

int PlaceDisplay::place() const { return number_->number(); }

void PlaceDisplay::setPlace(int place) {
    number_->setNumber(place);
    medal_->setTexture(ruze::TextureArg(medalFor(place)));
}

} // namespace sport
