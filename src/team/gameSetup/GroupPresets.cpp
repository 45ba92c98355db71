/*
 * Builds the groups from a fixed table of team pairs and looks them up by group or team id.
 * Initialising rebuilds the teams first, then refills one shared list in table order; the lookups
 * scan that list and find nothing while it is empty.
 */
#include "team/gameSetup/GroupPresets.h"

#include "team/gameSetup/TeamPresets.h"

#include <fmt/format.h>

#include <algorithm>

namespace team {
namespace {

struct GroupRow {
    const char* id;
    const char* team1;
    const char* team2;
};

constexpr auto GROUPS = std::to_array<GroupRow>({
    {GroupPresets::GROUP_A, TeamPresets::TEAM_1, TeamPresets::TEAM_2},
    {GroupPresets::GROUP_B, TeamPresets::TEAM_3, TeamPresets::TEAM_4},
    {GroupPresets::GROUP_C, TeamPresets::TEAM_5, TeamPresets::TEAM_6},
    {GroupPresets::GROUP_D, TeamPresets::TEAM_7, TeamPresets::TEAM_8},
});

struct GroupTable {
    std::vector<Ref<Group>> groups;
};

} // namespace

void GroupPresets::initGroups() {
    TeamPresets::initTeams();

    auto& groups = classState<GroupTable>().groups;
    // Clearing makes a repeated call replace the groups instead of doubling them. Pointers
    // obtained earlier do not follow to the new groups, so fetch them again.
    groups.clear();
    for (const GroupRow& row : GROUPS) {
        groups.push_back(
            make<Group>(row.id, fmt::format("GROUP {} Name", row.id), TeamPresets::defaultFlagTextureName));
        groups.back()->addTeams({row.team1, row.team2});
        // Must follow `addTeams`, or there would be no pairs. Two teams and this kind give one
        // match, such as "A_M1".
        groups.back()->generateMatches(Group::ALL_VS_ALL_2X);
    }
}

const std::vector<Ref<Group>>& GroupPresets::groups() { return classState<GroupTable>().groups; }

Group* GroupPresets::getGroup(std::string_view groupID) {
    const auto found = std::ranges::find(groups(), groupID, &Group::ID);
    return found == groups().end() ? nullptr : found->get();
}

std::string GroupPresets::getGroupName(std::string_view groupID) {
    const Group* group = getGroup(groupID);
    return group ? group->name() : "";
}

std::optional<std::string> GroupPresets::getTeamsGroupID(std::string_view teamID) {
    for (const Group* group : groups()) {
        if (std::ranges::find(group->teams(), teamID) != group->teams().end()) return group->ID();
    }
    return std::nullopt;
}

} // namespace team
