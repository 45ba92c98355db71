#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace baker {

/// An XML element, or, if it has no tag, a run of text.
struct Element {
    std::string tag;
    std::string text;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;

    [[nodiscard]] bool has(const std::string& name) const { return attributes.contains(name); }
    [[nodiscard]] std::string attribute(const std::string& name, const std::string& fallback = "") const;
    [[nodiscard]] std::string toXml() const;

    /// The root element of a file. Throws BakeError if that is not well-formed XML.
    [[nodiscard]] static Element load(const std::filesystem::path& file);
};

} // namespace baker
