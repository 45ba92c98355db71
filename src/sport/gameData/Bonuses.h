#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sport {

/// The icons and names of the bonus items of `UserDataBonusPID`; none for any other id.
class Bonuses {
public:
    Bonuses() = delete;

    [[nodiscard]] static std::optional<std::string> getTextureName(std::string_view bonusID);
    [[nodiscard]] static std::optional<std::string> getBonusName(std::string_view bonusID);
};

} // namespace sport
