#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <string>

namespace platform {

class Quad;
class ScrollPane;

/// Read-only text of several lines in a box. When the lines outgrow the box, it is dragged to read the others, and at
/// rest it shows whole lines only; at most `maxLines` are kept, so text that arrives for ever does not grow without
/// bound.
class TextArea final : public Sprite {
public:
    struct Params {
        double width = 100;
        double height = 100;
        std::string text{};
        std::string fontName = "Verdana";
        double fontSize = 12;
        Color color = COLOR_BLACK;
        bool bold = false;
        HAlign hAlign = HAlign::LEFT;
        /// None when there is no background.
        std::optional<Color> background{};
        /// Between the box's edges and its text.
        double padding = 4;
        std::size_t maxLines = 200;
        /// While the view is at the end of the text, it moves on to show what is added, as a chat does; otherwise
        /// it keeps its place, as a list of names does.
        bool followEnd = true;
    };

    explicit TextArea(Params params);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(const std::string& text);
    /// Adds to the end of the text, as it stands; a line break must be part of `text`.
    void appendText(const std::string& text);
    /// The field that draws the text, for its look.
    [[nodiscard]] TextField& field() const { return *field_; }
    /// What moves the lines, and tells which lie in sight.
    [[nodiscard]] ScrollPane& scrollPane() const { return *pane_; }

protected:
    void construct() override;

private:
    void refresh();

    Params params_;
    std::string text_;
    Ref<Quad> background_;
    Ref<ScrollPane> pane_;
    Ref<TextField> field_;
};

} // namespace platform
