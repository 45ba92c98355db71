#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <string>

namespace platform {

class Quad;

/// Read-only text of several lines in a box. When the lines outgrow the box, the newest stay in sight and the oldest
/// are cut off at the top; at most `maxLines` are kept, so text that arrives for ever does not grow without bound.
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
    };

    explicit TextArea(Params params);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(const std::string& text);
    /// Adds to the end of the text, as it stands; a line break must be part of `text`.
    void appendText(const std::string& text);
    /// The field that draws the text, for its look.
    [[nodiscard]] TextField& field() const { return *field_; }

protected:
    void construct() override;

private:
    void refresh();

    Params params_;
    std::string text_;
    Ref<Quad> background_;
    Ref<TextField> field_;
};

} // namespace platform
