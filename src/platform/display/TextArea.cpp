#include "platform/display/TextArea.h"

#include "platform/display/Quad.h"

#include <algorithm>

namespace platform {
namespace {

/// Drops whole lines from the front until at most `maxLines` line breaks are left.
void keepLastLines(std::string& text, std::size_t maxLines) {
    const auto breaks = static_cast<std::size_t>(std::ranges::count(text, '\n'));
    if (breaks <= maxLines) return;
    std::size_t cut = 0;
    for (std::size_t dropped = 0; dropped < breaks - maxLines; ++dropped) cut = text.find('\n', cut) + 1;
    text.erase(0, cut);
}

} // namespace

TextArea::TextArea(Params params) : params_(std::move(params)), text_(params_.text) {}

void TextArea::construct() {
    Sprite::construct();
    if (params_.background) background_ = addChild(make<Quad>(params_.width, params_.height, *params_.background));
    field_ = addChild(make<TextField>(TextField::Params{
        .width = params_.width - 2 * params_.padding,
        .height = params_.height - 2 * params_.padding,
        .fontName = params_.fontName,
        .fontSize = params_.fontSize,
        .color = params_.color,
        .bold = params_.bold,
        .hAlign = params_.hAlign,
        .vAlign = VAlign::TOP,
    }));
    field_->setPosition(params_.padding, params_.padding);
    setClipRect(Rect{0, 0, params_.width, params_.height});
    refresh();
}

void TextArea::setText(const std::string& text) {
    text_ = text;
    refresh();
}

void TextArea::appendText(const std::string& text) {
    text_ += text;
    refresh();
}

void TextArea::refresh() {
    keepLastLines(text_, params_.maxLines);
    // A trailing line break would keep an empty line in sight below the newest.
    std::string shown = text_;
    while (!shown.empty() && shown.back() == '\n') shown.pop_back();
    field_->setText(shown);
    field_->setVAlign(VAlign::TOP);
    if (field_->textBounds().height > field_->height()) field_->setVAlign(VAlign::BOTTOM);
}

} // namespace platform
