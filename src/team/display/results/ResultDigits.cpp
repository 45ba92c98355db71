/*
 * Makes the shared pieces of the result displays from textures looked up by name. Making and
 * changing a flag both ask TeamPresets for the name, so a team gets the same flag either way.
 */
#include "team/display/results/ResultDigits.h"

#include "ruze/display/Picture.h"
#include "team/gameSetup/TeamPresets.h"

namespace team {

using ruze::NumberDisplay;

Ref<NumberDisplay> ResultDigits::make(int maxDigits, int number, NumberDisplay::Registration registration) {
    return platform::make<NumberDisplay>(
        NumberDisplay::Params{.maxDigits = maxDigits, .number = number, .registration = registration, .suffix = "b"});
}

Ref<Image> ResultDigits::makeColon() { return ruze::makeImage("colonb"); }

Ref<Image> ResultDigits::makeFlag(const std::optional<std::string>& teamID) {
    return ruze::makeImage(TeamPresets::getFlagTextureName(teamID));
}

void ResultDigits::setFlag(Image& flag, const std::optional<std::string>& teamID) {
    // The size is adjusted after the texture, as it depends on it.
    flag.setTexture(ruze::TextureArg(TeamPresets::getFlagTextureName(teamID)));
    flag.readjustSize();
}

// Measured on the zero, which stands for all digits.
double ResultDigits::digitHeight() { return ruze::TextureArg("0b")->height(); }

} // namespace team
