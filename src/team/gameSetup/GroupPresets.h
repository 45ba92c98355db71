#pragma once

#include "team/gameSetup/Group.h"

#include <array>

namespace team {

/// The cup's four groups of two teams. Empty until `initGroups`.
class GroupPresets {
public:
    GroupPresets() = delete;

    /// Each id is also the name of the group's picture.
    static constexpr const char *GROUP_A = "A", *GROUP_B = "B", *GROUP_C = "C", *GROUP_D = "D";
    static constexpr std::array list{GROUP_A, GROUP_B, GROUP_C, GROUP_D};

    /// Rebuilds the teams, then the groups with their matches.
    static void initGroups();

    /// In the order of `list`.
    [[nodiscard]] static const std::vector<Ref<Group>>& groups();
    /// Null, and empty, for an unknown id.
    [[nodiscard]] static Group* getGroup(std::string_view groupID);
    [[nodiscard]] static std::string getGroupName(std::string_view groupID);
    [[nodiscard]] static std::optional<std::string> getTeamsGroupID(std::string_view teamID);
};

} // namespace team
