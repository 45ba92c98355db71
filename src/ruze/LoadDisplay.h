#pragma once

#include "ruze/display/RectOutline.h"

#include <cstdint>
#include <string>

namespace ruze {

/// The loading bar, for the native stage: it needs no loaded asset.
class LoadDisplay final : public Sprite {
public:
    /// The line above the percentage; it shows from the next progress on.
    std::string text;

    /// `ratio` runs from 0 to 1.
    void progress(double ratio);
    /// The progress of a download, with its size in the text.
    void progressEvent(std::int64_t bytesLoaded, std::int64_t bytesTotal);
    [[nodiscard]] double ratio() const { return ratio_; }

    /// Of the text and the fill.
    [[nodiscard]] Color textColor() const { return fill_->color(); }
    void setTextColor(Color color);
    /// Of the border.
    [[nodiscard]] Color graphicColor() const { return border_->color(); }
    void setGraphicColor(Color color) { border_->setColor(color); }
    [[nodiscard]] bool showText() const { return textField_->visible(); }
    void setShowText(bool show) { textField_->setVisible(show); }

protected:
    void construct() override;

private:
    double ratio_ = 0;
    Ref<Quad> fill_;
    Ref<RectOutline> border_;
    Ref<TextField> textField_;
};

} // namespace ruze
