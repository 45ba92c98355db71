#include "platform/display/TextArea.h"

#include "platform/display/Quad.h"
#include "platform/display/ScrollPane.h"

#include <algorithm>
#include <cmath>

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
    const double textWidth = params_.width - 2 * params_.padding;
    field_ = make<TextField>(TextField::Params{
        .width = textWidth,
        .fontName = params_.fontName,
        .fontSize = params_.fontSize,
        .color = params_.color,
        .bold = params_.bold,
        .hAlign = params_.hAlign,
        .vAlign = VAlign::TOP,
        .autoSize = TextFieldAutoSize::VERTICAL,
    });
    // The pane reaches into the right padding, where its bar goes, beside the text rather than over it.
    pane_ = addChild(make<ScrollPane>(ScrollPane::Params{
        .width = textWidth + ScrollPane::BAR_WIDTH,
        .height = params_.height - 2 * params_.padding,
        .step = field_->lineHeight(),
    }));
    pane_->setPosition(params_.padding, params_.padding);
    pane_->content().addChild(field_);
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
    // A trailing line break would add an empty line below the newest.
    std::string shown = text_;
    while (!shown.empty() && shown.back() == '\n') shown.pop_back();
    const bool follow = params_.followEnd && pane_->atEnd();
    field_->setText(shown);
    const double lineHeight = field_->lineHeight();
    pane_->setStep(lineHeight);
    pane_->setRows(static_cast<std::size_t>(std::lround(field_->textBounds().height / lineHeight)));
    if (follow) pane_->scrollToEnd();
}

} // namespace platform
