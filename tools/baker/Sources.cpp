/*
 * Walks a folder tree and turns its SVG files into pictures, one for each frame of an animation.
 * Kits add their definitions and styles to a scope that is passed down by value, so they serve
 * their own folder and those below it, but not its neighbours. A file then adds its own
 * definitions to a copy and is split into pictures, which the composer makes independent of the
 * scope. The loaded documents stay in memory throughout, since the scopes point into them.
 */
#include "Sources.h"

#include "Composer.h"
#include "Files.h"

#include <algorithm>
#include <fmt/core.h>
#include <list>
#include <set>

namespace baker {
namespace {

namespace fs = std::filesystem;

bool isKit(const fs::path& file) { return file.filename() == "kit.svg" || file.string().ends_with(".kit.svg"); }

// An id may occur once in a file, which `ids` checks, but it may replace the same id of an outer
// kit in the scope. The scope keeps the element's address, so the tree must not be moved or
// changed afterwards.
void collectDefinitions(const fs::path& file, const Element& element, std::set<std::string>& ids, Scope& scope) {
    if (element.has("id")) {
        const std::string id = element.attribute("id");
        if (!ids.insert(id).second) throw BakeError(file, fmt::format("the name \"{}\" is used twice", id));
        scope.definitions[id] = &element;
    }
    for (const Element& child : element.children) {
        if (element.tag == "style") scope.styleSheet += child.text;
        collectDefinitions(file, child, ids, scope);
    }
}

/// Gives a picture the attributes of a group around it. Its own win.
void inherit(Element& element, const Element& group) {
    for (const auto& [name, value] : group.attributes) {
        if (name == "style") {
            // The group's style goes first, because later declarations win: "--c:red" around
            // "--c:blue" gives "--c:red;--c:blue", which ends up blue.
            element.attributes[name] = value + ";" + element.attribute(name);
        } else if (name != "id") {
            element.attributes.try_emplace(name, value);
        }
    }
}

class Loader {
public:
    std::vector<Picture> load(const fs::path& folder) {
        if (!fs::is_directory(folder)) throw BakeError(folder, "is not a folder");
        loadFolder(folder, {});
        // A member is not moved on return by itself. This empties the loader, which serves for one
        // load.
        return std::move(pictures_);
    }

private:
    void loadFolder(const fs::path& folder, Scope scope) {
        // A folder is listed in no particular order. The set sorts it, so pictures come out in the
        // same order each time.
        const std::set<fs::path> entries(fs::directory_iterator(folder), {});
        // Kits go first whatever their names, so that the files and subfolders handled below see
        // them complete.
        for (const fs::path& entry : entries) {
            if (isKit(entry)) open(entry, scope);
        }
        for (const fs::path& entry : entries) {
            if (fs::is_directory(entry)) {
                loadFolder(entry, scope);
            } else if (entry.extension() == ".svg" && !isKit(entry)) {
                loadFile(entry, scope);
            }
        }
    }

    /// Reads a file and adds what it defines to the scope.
    const Element& open(const fs::path& file, Scope& scope) {
        const Element& root = documents_.emplace_back(Element::load(file));
        if (root.tag != "svg") throw BakeError(file, "is not an SVG file");
        std::set<std::string> ids;
        collectDefinitions(file, root, ids, scope);
        // Inner files come later and so override outer ones. The semicolon keeps the declarations
        // of two files apart.
        scope.rootStyle += root.attribute("style") + ";";
        return root;
    }

    void loadFile(const fs::path& file, Scope scope) {
        const Element& root = open(file, scope);
        // A root with a width is a single picture named after its file; otherwise the file is a
        // sheet whose nested `<svg>` elements are the pictures, named by id.
        if (root.has("width")) {
            addPicture(file, file.stem().string(), root, scope);
        } else {
            addSheet(file, root, scope);
        }
    }

    void addSheet(const fs::path& file, const Element& group, const Scope& scope) {
        // A copy, since `inherit` changes it while the scope points at the original. Groups pass
        // on what they inherited themselves, so attributes reach pictures through several levels.
        for (Element child : group.children) {
            inherit(child, group);
            if (child.tag == "g") addSheet(file, child, scope);
            if (child.tag == "svg") addPicture(file, child.attribute("id"), child, scope);
        }
    }

    void addPicture(const fs::path& file, const std::string& name, const Element& element, const Scope& scope) {
        const auto number = [&](const std::string& attribute, const std::string& fallback) {
            // Reads the leading number, so "24px" counts as 24. The test is written as a negation
            // to refuse NaN as well.
            const double value = std::strtod(element.attribute(attribute, fallback).c_str(), nullptr);
            if (!(value > 0)) throw BakeError(file, fmt::format("{}: {} must be above zero", name, attribute));
            return value;
        };
        if (name.empty()) throw BakeError(file, "a picture has no id");
        const int frames = static_cast<int>(number("data-frames", "1"));
        for (int frame = 0; frame < frames; ++frame) {
            // Frames are numbered from one, as in "walk0001"; without `data-frames` the name stays
            // plain.
            Picture picture{.name = element.has("data-frames") ? fmt::format("{}{:04}", name, frame + 1) : name,
                            .source = file,
                            .width = number("width", ""),
                            .height = number("height", ""),
                            .detail = number("data-detail", "1"),
                            .svg = {}};
            try {
                // The first frame is at 0 and the last at 1: five frames give 0, 0.25, 0.5, 0.75
                // and 1. The inner `max` keeps a single frame from dividing by zero.
                picture.svg = composePicture(element, scope, frame / std::max(frames - 1.0, 1.0));
            } catch (const std::logic_error& error) {
                throw BakeError(file, name + ": " + error.what());
            }
            // Names must be unique across the whole tree, not just within a file. The map keeps
            // the first file for the message.
            if (const auto [first, isNew] = sources_.try_emplace(picture.name, file); !isNew) {
                throw BakeError(
                    file, fmt::format("the name \"{}\" is also used in {}", picture.name, first->second.string()));
            }
            pictures_.push_back(std::move(picture));
        }
    }

    /// A list, because scopes point into the documents.
    std::list<Element> documents_;
    std::map<std::string, fs::path> sources_;
    std::vector<Picture> pictures_;
};

} // namespace

// The pictures own their text, so the loader and its documents may go once this returns.
std::vector<Picture> loadPictures(const fs::path& folder) { return Loader().load(folder); }

} // namespace baker
