/*
 * Adds two looping tear animations to a level and hangs them on one figure at a time. Both
 * overloads of showOn() end in show(), which picks the offsets for the figure's direction; showing
 * the tears on another figure moves the same two jets there.
 */
#include "sport/objects/Tears.h"

#include "platform/display/AnimationSequence.h"
#include "platform/framework/State.h"
#include "ruze/assets/AAssets.h"
#include "ruze/objects/ArtFollower.h"
#include "sport/objects/QelPlayer.h"
#include "sport/objects/QelPlayerSelect.h"

namespace sport {
namespace {

/// Where the two jets hang from, relative to the head's centre.
struct Jets {
    Point left;
    Point right;
};
constexpr Jets FACING_LEFT{{-37, -51}, {15, -51}};
constexpr Jets FACING_RIGHT{{-30, -51}, {25, -51}};
// The negative sign mirrors the right jet, and 0.8 makes it narrower than the left one.
constexpr double RIGHT_JET_SCALE_X = -0.8;

Ref<ruze::ArtFollower> addJet(platform::State& level, int group, double scaleX) {
    const auto animation = make<platform::AnimationSequence>(platform::AnimationSequence::Params{
        .atlas = ruze::AAssets::getAtlas("atlas"), .animations = {"Player_Cry"}, .fps = 30, .loop = true});
    animation->setScaleX(scaleX);
    return level.add(make<ruze::ArtFollower>(
        "tearsOverlay", platform::ObjectParams{.view = animation, .group = group, .visible = false}));
}

// The jet becomes visible last, when its offset and target are those of the new figure.
void hang(ruze::ArtFollower& jet, const platform::Target& figure, Point offset) {
    jet.setOffset(offset);
    jet.setTarget(figure);
    jet.setVisible(true);
}

} // namespace

Tears::Tears(platform::State& level, int group)
    : tearsOverlay_(addJet(level, group, 1)), tearsOverlay2_(addJet(level, group, RIGHT_JET_SCALE_X)) {}

// A player on the left side faces right; the menu figure below takes the other offsets.
void Tears::showOn(QelPlayer& figure) { show(&figure, figure.isLeftSide()); }

void Tears::showOn(QelPlayerSelect& figure) { show(&figure, false); }

void Tears::show(const platform::Target& figure, bool facesRight) {
    const Jets& jets = facesRight ? FACING_RIGHT : FACING_LEFT;
    hang(*tearsOverlay_, figure, jets.left);
    hang(*tearsOverlay2_, figure, jets.right);
}

void Tears::hide() {
    tearsOverlay_->setVisible(false);
    tearsOverlay2_->setVisible(false);
}

} // namespace sport
