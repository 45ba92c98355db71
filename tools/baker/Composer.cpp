/*
 * Turns one picture's element tree into the text of a self-contained SVG. The variables of the
 * surrounding files are gathered first, then a recursive walk copies the tree, working out calls
 * in the attributes and pulling in whatever they refer to. Definitions met on the way are copied
 * into a shared list under new ids, and that list is written out as `<defs>` at the end, so it
 * must not be emitted before the walk is over. Variables are handed down by value, while the list
 * and its ids belong to the whole document.
 */
#include "Composer.h"

#include <algorithm>
#include <fmt/core.h>
#include <sstream>
#include <stdexcept>

namespace baker {
namespace {

using Variables = std::map<std::string, std::string>;

/// Deeper than any drawing: only a definition that uses itself gets here.
constexpr int MAX_DEPTH = 64;

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// A separator at the very end adds no empty part, so "a;b;" gives two parts, but one in the middle
// does: "a;;b" gives three. Empty text gives none.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(trimmed(part));
    return parts;
}

/// Replaces each `opening`...`)` in the text by what `evaluate` makes of the part between the brackets.
template <typename Evaluate>
std::string replaceCalls(std::string text, std::string_view opening, Evaluate evaluate) {
    // The search goes on behind the inserted value, so a result is not expanded again. This lets a
    // `url(` be replaced by another `url(` without looping for ever.
    for (auto start = text.find(opening); start != std::string::npos; start = text.find(opening, start)) {
        const auto first = start + opening.size();
        auto end = first;
        // Counts nested brackets, so that in "var(--a, f(1))" the bracket after the 1 does not end
        // the call. The loop leaves `end` one past the matching bracket, hence the `end - 1`
        // below.
        for (int open = 1; open > 0; ++end) {
            if (end == text.size()) throw std::invalid_argument("unclosed bracket in " + text);
            open += (text[end] == '(') - (text[end] == ')');
        }
        const std::string value = evaluate(text.substr(first, end - 1 - first));
        text.replace(start, end - start, value);
        start += value.size();
    }
    return text;
}

std::string withVariables(const std::string& text, const Variables& variables) {
    // Only the first comma separates, so "var(--f, a, b)" falls back to "a, b". The fallback is
    // expanded only if the name is unknown, so an unknown variable inside it does no harm while
    // the name is found. A value found goes in as it is, because its own calls were worked out
    // when it was declared.
    return replaceCalls(text, "var(", [&](const std::string& arguments) {
        const auto comma = arguments.find(',');
        const std::string name = trimmed(arguments.substr(0, comma));
        if (const auto found = variables.find(name); found != variables.end()) return found->second;
        if (comma == std::string::npos) throw std::invalid_argument("unknown variable " + name);
        return withVariables(trimmed(arguments.substr(comma + 1)), variables);
    });
}

/// Adds the variables that a style declares, and returns the rest of the style.
std::string declareVariables(const std::string& style, Variables& variables) {
    std::string rest;
    // Declarations take effect in order: in "--a: 1; --b: var(--a)" the second becomes 1, and a
    // later declaration of the same name replaces the earlier one. Plain declarations are returned
    // with their calls still in place, for the caller to expand once the variables are complete.
    for (const std::string& declaration : split(style, ';')) {
        if (declaration.starts_with("--")) {
            const auto colon = declaration.find(':');
            const std::string value = withVariables(trimmed(declaration.substr(colon + 1)), variables);
            variables[trimmed(declaration.substr(0, colon))] = value;
        } else if (!declaration.empty()) {
            rest += declaration + ';';
        }
    }
    return rest;
}

// Good for one picture at one progress, since `compose` moves the collected definitions out. It
// keeps a reference to the scope, which must outlive it.
class Composer {
public:
    Composer(const Scope& scope, double progress) : scope_(scope), progress_(progress) {}

    std::string compose(const Element& picture) {
        Variables variables;
        // Wanted for the variables alone; the plain declarations that it returns are dropped.
        declareVariables(scope_.rootStyle, variables);
        Element root = resolve(picture, variables, 0);
        // libxml2 does not list namespace declarations among the attributes, so a loaded tree
        // lacks this one and it has to be put back.
        root.attributes["xmlns"] = "http://www.w3.org/2000/svg";

        Element& style = root.children.emplace_back();
        style.tag = "style";
        style.children.emplace_back().text = withVariables(scope_.styleSheet, variables);
        // Adding this child may move the others in memory, so `style` must not be used from here
        // on.
        Element& defs = root.children.emplace_back();
        defs.tag = "defs";
        defs.children = std::move(linked_);
        return root.toXml();
    }

private:
    // `variables` is a copy: what an element declares reaches its descendants and the definitions
    // it uses, but not its siblings or parent.
    Element resolve(const Element& source, Variables variables, int depth) {
        // Nested elements, expanded uses and links all add to the depth, so a cycle through any of
        // them ends here instead of exhausting the stack.
        if (depth > MAX_DEPTH) throw std::invalid_argument("a definition uses itself");
        Element result{source.tag, withVariables(source.text, variables), source.attributes, {}};
        // An expanded definition may appear several times, and ids must stay unique. `link` also
        // relies on this, as it compares copies by their XML.
        result.attributes.erase("id");
        // Comes before the loop, so that variables declared in an element's style also hold for
        // its other attributes.
        if (source.has("style")) result.attributes["style"] = declareVariables(source.attribute("style"), variables);
        for (auto& [name, value] : result.attributes) {
            // The order matters: a tween may get its values from variables, and a tween or
            // variable may yield the `url()` that is resolved last.
            value = replaceCalls(withTweens(withVariables(value, variables)), "url(",
                                 [&](const std::string& id) { return "url(" + link(id, variables, depth) + ")"; });
        }

        // Read after expansion, so a variable can switch a reference off by being "none".
        const std::string reference = result.attribute("href", "none");
        result.attributes.erase("href");
        if (reference != "none" && source.tag == "use") {
            expandUse(result, definition(reference), variables, depth);
        } else if (reference != "none") {
            result.attributes["href"] = link(reference, variables, depth);
        }

        for (const Element& child : source.children) {
            // Nothing is lost here: needed definitions arrive through `link` or `expandUse`, and
            // the style sheets are added by `compose`.
            if (child.tag == "defs" || child.tag == "style") continue;
            result.children.push_back(resolve(child, variables, depth + 1));
            if (source.tag == "clipPath") unwrap(result.children.back());
        }
        return result;
    }

    void expandUse(Element& use, const Element& target, const Variables& variables, int depth) {
        use.tag = "g";
        if (use.has("x") || use.has("y")) {
            // The offset goes behind the element's own transform and so acts inside it: "scale(2)"
            // with x 3 becomes "scale(2) translate(3 0)", a shift of 6 outside.
            use.attributes["transform"] +=
                fmt::format(" translate({} {})", use.attribute("x", "0"), use.attribute("y", "0"));
        }
        Element& content = use.children.emplace_back(resolve(target, variables, depth + 1));
        // A nested `<svg>` would set up a viewport of its own and clip to it; a group does
        // neither.
        if (content.tag == "svg") content.tag = "g";
    }

    /// A clip path takes shapes but no groups, so there an expanded `<use>` gives way to its shape.
    static void unwrap(Element& element) {
        while (element.tag == "g" && element.children.size() == 1) {
            // The shape lives inside `element`, so it has to be moved out before `element` is
            // overwritten. The outer transform goes first to keep the order of nesting.
            Element shape = std::move(element.children.front());
            const std::string transform = trimmed(element.attribute("transform") + " " + shape.attribute("transform"));
            if (!transform.empty()) shape.attributes["transform"] = transform;
            element = std::move(shape);
        }
    }

    /// Copies a gradient, clip path or the like into the document, as it looks with these variables.
    std::string link(const std::string& reference, const Variables& variables, int depth) {
        // The copy's XML is the key, so equal results share one id, while one gradient used with
        // two different colours gives two entries. Inner links are resolved first, so their new
        // ids are already part of that XML.
        Element copy = resolve(definition(reference), variables, depth + 1);
        const auto [entry, isNew] = linkIds_.try_emplace(copy.toXml(), fmt::format("link{}", linkIds_.size()));
        if (isNew) {
            copy.attributes["id"] = entry->second;
            linked_.push_back(std::move(copy));
        }
        return "#" + entry->second;
    }

    [[nodiscard]] const Element& definition(const std::string& reference) const {
        const auto found = scope_.definitions.find(reference.starts_with('#') ? reference.substr(1) : "");
        if (found == scope_.definitions.end()) throw std::invalid_argument("unknown id " + reference);
        return *found->second;
    }

    [[nodiscard]] std::string withTweens(const std::string& text) const {
        return replaceCalls(text, "tween(", [&](const std::string& arguments) {
            const auto keys = split(arguments, ',');
            if (keys.size() < 2) throw std::invalid_argument("a tween needs two values");
            // The values are spread evenly over the progress. With "0, 10, 4" at 0.75 the position
            // is 1.5, so key 1 is chosen and the result lies halfway from 10 to 4: 7.0000. At
            // progress 1 the position is 2, and the limit on `key` keeps `key + 1` in range,
            // giving 4.
            const double position = progress_ * static_cast<double>(keys.size() - 1);
            const auto key = std::min(static_cast<std::size_t>(position), keys.size() - 2);
            // `std::stod` reads the leading number and ignores what follows it, so a unit is
            // dropped. It throws if there is no number.
            const double from = std::stod(keys[key]);
            const double to = std::stod(keys[key + 1]);
            return fmt::format("{:.4f}", from + (to - from) * (position - static_cast<double>(key)));
        });
    }

    const Scope& scope_;
    double progress_;
    // From a copy's XML, taken before it has an id, to its new id.
    std::map<std::string, std::string> linkIds_;
    std::vector<Element> linked_;
};

} // namespace

std::string composePicture(const Element& picture, const Scope& scope, double progress) {
    return Composer(scope, progress).compose(picture);
}

} // namespace baker
