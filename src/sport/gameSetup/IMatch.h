#pragma once

#include "sport/Prelude.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace sport {

/// One node of a cup's bracket. Its sides are named by player or team ids.
class IMatch {
public:
    virtual ~IMatch() = default;

    /// Also the node's key in the cup's saved data.
    [[nodiscard]] virtual const std::string& matchID() const = 0;
    /// None while the node is undecided.
    [[nodiscard]] virtual std::optional<std::string> winner() const = 0;
    [[nodiscard]] virtual std::optional<std::string> looser() const = 0;
    /// Writes the scores of the two sides into the map, as "s1" and "s2" of the entry under the match id.
    virtual void saveMatchData(const Value& cupDataObject) const = 0;
    /// Lines for a log, each indented by that many tabs.
    [[nodiscard]] virtual std::string toString(int indentLevel = 0) const = 0;

protected:
    [[nodiscard]] static std::string indentLines(const std::vector<std::string>& lines, int indentLevel) {
        std::string text;
        for (const std::string& line : lines) text += std::string(std::max(indentLevel, 0), '\t') + line + "\n";
        return text;
    }
};

} // namespace sport
