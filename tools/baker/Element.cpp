/*
 * Reads XML files into plain element trees and writes such trees back as text. Parsing is left to
 * libxml2, whose tree is copied node by node, so that nothing points into it when it is freed at
 * the end of loading. Errors of the parser become a BakeError with file and line.
 */
#include "Element.h"

#include "Files.h"

#include <fmt/core.h>
#include <libxml/parser.h>
#include <memory>

namespace baker {
namespace {

std::string toString(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// libxml2 keeps a prefix apart from the name, so `xlink:href` arrives as plain `href`. Comments
// and other kinds of node are dropped.
Element convert(const xmlNode& node) {
    Element element;
    element.tag = toString(node.name);
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        element.attributes[toString(attribute->name)] =
            attribute->children ? toString(attribute->children->content) : "";
    }
    for (const xmlNode* child = node.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) element.children.push_back(convert(*child));
        if (child->type == XML_TEXT_NODE) element.children.emplace_back().text = toString(child->content);
    }
    return element;
}

std::string escaped(const std::string& text) {
    std::string result;
    for (const char c : text) {
        // Enough for both text and attributes in double quotes. A "<" becomes "&#60;".
        if (c == '&' || c == '<' || c == '"') {
            result += fmt::format("&#{};", static_cast<int>(c));
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

std::string Element::attribute(const std::string& name, const std::string& fallback) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : found->second;
}

std::string Element::toXml() const {
    if (tag.empty()) return escaped(text);
    std::string xml = "<" + tag;
    // The map is sorted by name, so equal elements give equal text; the composer uses that text as
    // a key.
    for (const auto& [name, value] : attributes) xml += fmt::format(" {}=\"{}\"", name, escaped(value));
    xml += '>';
    for (const Element& child : children) xml += child.toXml();
    return xml + "</" + tag + ">";
}

Element Element::load(const std::filesystem::path& file) {
    // CDATA sections are turned into text nodes, the only kind besides elements that `convert`
    // keeps. The parser prints nothing itself; its last error is fetched below.
    constexpr int options =
        XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(xmlReadFile(file.c_str(), nullptr, options),
                                                                  xmlFreeDoc);
    if (!document) {
        const xmlError* error = xmlGetLastError();
        if (!error) throw BakeError(file, "cannot be read");
        const std::string message = error->message;
        // The parser's message ends in a line break, so only its first line is used.
        throw BakeError(file, fmt::format("line {}: {}", error->line, message.substr(0, message.find('\n'))));
    }
    return convert(*xmlDocGetRootElement(document.get()));
}

} // namespace baker
