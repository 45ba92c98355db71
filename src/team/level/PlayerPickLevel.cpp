/*
 * Stands a team's players in a row as figures that can be tapped, reusing the same figures from
 * team to team. showPlayers adds figures when a team is larger than any before, refills the
 * existing ones and hides the rest. Figures, shadows and shadow images share their indices, but
 * the shadow lists stop at the length of the front row. shownCount_ separates the figures in use
 * from hidden ones, which still carry an earlier team's player.
 */
#include "team/level/PlayerPickLevel.h"

#include "platform/framework/View.h"
#include "ruze/display/Picture.h"
#include "ruze/objects/Shadow.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/level/HackedView.h"
#include "sport/objects/QelPlayerSelect.h"
#include "team/gameSetup/TeamPresets.h"

namespace team {
namespace {

using platform::ObjectParams;
using sport::QelPlayerSelect;

constexpr int FIGURE_GROUP = 5;
constexpr int SHADOW_GROUP = 4;
constexpr double SHADOW_BELOW_FIGURE = 48;
constexpr double SHADOW_SCALE = 0.7;
/// The second row stands this much higher.
constexpr double BACK_ROW_LIFT = 110;

} // namespace

PlayerPickLevel::PlayerPickLevel(ruze::ALevelScreen* parentScreen, int segments)
    : SegmentedLevel(parentScreen, segments) {}

Ref<platform::View> PlayerPickLevel::createView() { return make<sport::HackedView>(*this); }

void PlayerPickLevel::showPlayers(const std::string& teamID) {
    // Every figure shown gets its listener again below. Without this, a reused figure would report
    // one tap several times.
    for (const auto& figure : figures_) figure->onReleased_Sig.removeAll();

    const Team* team = TeamPresets::getTeam(teamID);
    // An unknown team counts as an empty one: all figures are hidden and shownCount_ becomes 0.
    const std::vector<std::string> players = team ? team->players : std::vector<std::string>{};
    const int laidOut = std::min<int>(toInt(players.size()), ROW_LENGTH);
    // Centres the front row on the offset: seven players give 450 - 560 / 2 = 170, five give 250.
    // The stage width added below moves the row into segment 1.
    const int left = middlePlayerOffsetX - (laidOut * (playerWidth + playerSpacingX)) / 2;
    const int stageWidth = stage()->stageWidth();

    for (std::size_t i = 0; i < players.size(); ++i) {
        const int slot = static_cast<int>(i);
        const bool backRow = slot >= ROW_LENGTH;
        // The back row carries on from the end of the front row, one place back: slot 7 gets the x
        // of slot 6 and so stands right behind it, and slot 8 stands 80 further right.
        const double x = stageWidth + left + (backRow ? slot - 1 : slot) * (playerWidth + playerSpacingX);
        // The list grows by one at a time, so index i exists from here on. The y of 0 is
        // provisional, as the real one needs the figure's feet height.
        if (i == figures_.size()) addFigure(players[i], {x, 0});
        QelPlayerSelect& figure = *figures_[i];
        figure.changePlayer(players[i]);
        const sport::Player* entry = sport::PlayerPresets::getPlayer(players[i]);
        figure.setLocked(entry && entry->locked());
        figure.setPosition({x, groundTop() - figure.feetHeight() - (backRow ? BACK_ROW_LIFT : 0)});
        if (i < shadows_.size()) {
            ruze::Shadow& shadow = *shadows_[i];
            shadow.setPosition({x, figure.y() + SHADOW_BELOW_FIGURE});
            // addFigure switches the shadow's regular updates off, so after a move it is updated
            // once by hand.
            shadow.update(0);
            shadow.setVisible(true);
        }
        figure.onReleased_Sig.add(this, &PlayerPickLevel::onFigureReleased);
        figure.setVisible(true);
    }
    for (std::size_t i = players.size(); i < figures_.size(); ++i) {
        figures_[i]->setIsSelected(false);
        figures_[i]->setVisible(false);
        if (i < shadows_.size()) shadows_[i]->setVisible(false);
    }
    shownCount_ = players.size();
}

void PlayerPickLevel::addFigure(const std::string& playerID, Point position) {
    const auto figure =
        make<QelPlayerSelect>(playerID, ObjectParams{.x = position.x, .y = position.y, .group = FIGURE_GROUP});
    add(figure);
    figures_.push_back(figure);
    // Figures are added in order, so shadow i belongs to figure i, and those of the back row have
    // none. Each use of a shadow index therefore checks the list's size.
    if (shadows_.size() >= ROW_LENGTH) return;

    // Placed once, with the figure.
    const auto image = ruze::makeImage("shadow");
    const auto shadow = make<ruze::Shadow>("shadow", figure.get(), image);
    shadow->setBaseScaleX(SHADOW_SCALE);
    shadow->setBaseScaleY(SHADOW_SCALE);
    shadow->setGroup(SHADOW_GROUP);
    shadow->setUpdateCallEnabled(false);
    add(shadow);
    shadows_.push_back(shadow);
    shadowImages_.push_back(image);
}

void PlayerPickLevel::onFigureReleased(QelPlayerSelect& figure) { onPlayerClicked_Sig.dispatch(figure); }

QelPlayerSelect* PlayerPickLevel::getPlayerRef(const std::string& playerID) const {
    // Hidden figures are left out, since they keep the ID of a player from an earlier team.
    for (std::size_t i = 0; i < shownCount_; ++i)
        if (figures_[i]->playerID() == playerID) return figures_[i].get();
    return nullptr;
}

// The index must be within figures_; only the shadow's is checked.
void PlayerPickLevel::setSelected(std::size_t index, bool selected) {
    figures_[index]->setIsSelected(selected);
    if (index < shadowImages_.size())
        shadowImages_[index]->setTexture(ruze::TextureArg(selected ? "shadow_selected" : "shadow"));
}

void PlayerPickLevel::selectPlayer(const std::string& playerID) {
    for (std::size_t i = 0; i < shownCount_; ++i)
        if (figures_[i]->playerID() == playerID) setSelected(i, true);
}

void PlayerPickLevel::deselectPlayer(const std::string& playerID) {
    // Unlike selecting, this goes through hidden figures too.
    for (std::size_t i = 0; i < figures_.size(); ++i)
        if (figures_[i]->playerID() == playerID) setSelected(i, false);
}

void PlayerPickLevel::deselectAllPlayers() {
    for (std::size_t i = 0; i < figures_.size(); ++i)
        if (figures_[i]->isSelected()) setSelected(i, false);
}

} // namespace team
