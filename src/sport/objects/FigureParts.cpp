/*
 * Turns roster entries into a figure's pictures and eases its head upright. Nothing is stored
 * here: the head's own rotation is the only memory between two calls of updateHead, which
 * therefore counts in calls, not seconds.
 */
#include "sport/objects/FigureParts.h"

#include "platform/display/Image.h"
#include "ruze/assets/AAssets.h"
#include "sport/gameSetup/Player.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/objects/FixedHands.h"

namespace sport {
namespace {

/// The share of a head's tilt that is left after a frame.
constexpr double HEAD_EASING = 0.95;
constexpr double NEARLY_UPRIGHT = degToRad(-1);
constexpr double SOB_TILT = degToRad(-6);

} // namespace

Player& rosterEntryOf(std::string_view playerID) {
    Player* entry = PlayerPresets::getPlayer(playerID);
    // Thrown here so that callers get a reference and need no null check.
    if (!entry) throw ArgumentError("The roster has no player \"" + std::string(playerID) + "\"");
    return *entry;
}

Ref<Image> createCenteredImage(std::string_view textureName) {
    const auto image = make<Image>(ruze::AAssets::getTexture(textureName));
    image->centerPivot();
    return image;
}

void dressAs(const Player& entry, Image& head, Image& body, FixedHands& hands) {
    head.setTexture(ruze::AAssets::getTexture(entry.headTextureName()));
    body.setTexture(ruze::AAssets::getTexture(entry.bodyTextureName()));
    hands.setTexture(ruze::AAssets::getTexture(entry.armTextureName()));
}

void updateHead(Image& head, bool sobbing) {
    const double tilt = head.rotation() * HEAD_EASING;
    // A sob starts at -6 degrees and the next frame leaves -5.7. In the 35th frame the tilt would
    // pass -1, so it drops to -6 again.
    head.setRotation(sobbing && tilt > NEARLY_UPRIGHT ? SOB_TILT : tilt);
}

} // namespace sport
