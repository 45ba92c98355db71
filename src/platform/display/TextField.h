#pragma once

#include "platform/display/DisplayObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

struct TextLayout;

enum class HAlign : std::uint8_t { LEFT, CENTER, RIGHT };
enum class VAlign : std::uint8_t { TOP, CENTER, BOTTOM };
/// The directions in which a field's box follows its text. Text does not wrap in a box that follows its width.
enum class TextFieldAutoSize : std::uint8_t { NONE, HORIZONTAL, VERTICAL, BOTH_DIRECTIONS };

/// UTF-8 text in a box, wrapped at spaces and line breaks. Its bounds are the box; setting its width or height resizes
/// the box and leaves the letters alone. Text that is too tall overflows the box unless the field is auto-scaled.
class TextField : public DisplayObject {
public:
    struct Params {
        double width = 100;
        double height = 100;
        std::string text{};
        std::string fontName = "Verdana";
        double fontSize = 12;
        Color color = COLOR_BLACK;
        bool bold = false;
        HAlign hAlign = HAlign::CENTER;
        VAlign vAlign = VAlign::CENTER;
        bool autoScale = false; ///< The font shrinks until the text fits the box.
        TextFieldAutoSize autoSize = TextFieldAutoSize::NONE;
    };

    explicit TextField(Params params);
    ~TextField() override;

    [[nodiscard]] const std::string& text() const { return params_.text; }
    void setText(const std::string& text) { change(params_.text, text); }
    [[nodiscard]] const std::string& fontName() const { return params_.fontName; }
    void setFontName(const std::string& name) { change(params_.fontName, name); }
    [[nodiscard]] double fontSize() const { return params_.fontSize; }
    void setFontSize(double size) { change(params_.fontSize, size); }
    [[nodiscard]] Color color() const { return params_.color; }
    void setColor(Color color) { params_.color = color; }
    [[nodiscard]] bool bold() const { return params_.bold; }
    void setBold(bool bold) { change(params_.bold, bold); }
    [[nodiscard]] HAlign hAlign() const { return params_.hAlign; }
    void setHAlign(HAlign align) { change(params_.hAlign, align); }
    [[nodiscard]] VAlign vAlign() const { return params_.vAlign; }
    void setVAlign(VAlign align) { change(params_.vAlign, align); }
    [[nodiscard]] bool autoScale() const { return params_.autoScale; }
    void setAutoScale(bool on) { change(params_.autoScale, on); }
    [[nodiscard]] TextFieldAutoSize autoSize() const { return params_.autoSize; }
    void setAutoSize(TextFieldAutoSize autoSize) { change(params_.autoSize, autoSize); }

    void setWidth(double width) override { change(params_.width, width); }
    void setHeight(double height) override { change(params_.height, height); }

    /// The box around the lines of text, in the field's own coordinates.
    [[nodiscard]] Rect textBounds() const;
    /// From the top of one line to the top of the next, at the size that the text is drawn.
    [[nodiscard]] double lineHeight() const;

    [[nodiscard]] Rect getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, double parentAlpha) override;

private:
    template <class T>
    void change(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        layoutStale_ = true;
    }
    [[nodiscard]] const TextLayout& layout() const;

    Params params_;
    std::unique_ptr<TextLayout> layout_;
    mutable bool layoutStale_ = true;
};

} // namespace platform
