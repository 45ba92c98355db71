#pragma once

#include "team/Prelude.h"

#include <string>
#include <vector>

namespace team {

class Group;

/// A group's button: its letter and its teams' flags. A touch chooses the team whose flag it falls on, or, left of
/// the second flag, the first team. Needs the groups.
class GroupSprite final : public Sprite {
public:
    /// The group's id, and the team chosen.
    Signal<const std::string&, const std::string&> onClicked_Sig;

    explicit GroupSprite(std::string groupID);

    [[nodiscard]] const std::string& groupID() const { return groupID_; }
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// The team that a touch at that x of the sprite's own space chooses; empty for a group without teams.
    [[nodiscard]] std::string teamAt(double localX) const;
    [[nodiscard]] const std::vector<Ref<Image>>& flags() const { return flags_; }

protected:
    void onDispose() override;

private:
    void layOut();
    void onTouch(TouchEvent& event);

    std::string groupID_;
    std::vector<std::string> teams_;
    Ref<Scale9Image> background_;
    Ref<Image> label_;
    std::vector<Ref<Image>> flags_;
    bool enabled_ = true;
};

} // namespace team
