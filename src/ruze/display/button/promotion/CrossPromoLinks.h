#pragma once

#include <string>
#include <vector>

namespace ruze {

/// Where one of the maker's other games is to be had on the two mobile platforms.
struct CrossPromoLinks {
    std::string title;
    std::string androidLink;
    std::string iosLink;

    /// The table, from the package's settings.
    [[nodiscard]] static std::vector<CrossPromoLinks> all();
};

} // namespace ruze
