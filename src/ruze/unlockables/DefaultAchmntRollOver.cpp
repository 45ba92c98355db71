/*
 * Stacks a title, a description and an optional reward row in one column and fits a background
 * around them. The text setters each end in resetGraphic, which computes the whole layout anew
 * from the fields' current text. The measures come from one layout record shared through
 * classState, so changing one does not move a panel until its next layout.
 */
#include "ruze/unlockables/DefaultAchmntRollOver.h"

#include "ruze/unlockables/IAchievement.h"

namespace ruze {
namespace {

constexpr double LINE_HEIGHT = 20;

struct RollOverLayout {
    int offsetX = 5;
    int offsetY = 5;
    int maxWidth = 124;
    int spacingY = 5;
};

Ref<TextField> makeRewardField(std::string text, HAlign align) {
    return make<TextField>(TextField::Params{
        .height = LINE_HEIGHT, .text = std::move(text), .bold = true, .hAlign = align, .vAlign = VAlign::BOTTOM});
}

Ref<TextField> makeGrowingField(std::string text, double fontSize) {
    return make<TextField>(TextField::Params{
        .height = LINE_HEIGHT, .text = std::move(text), .fontSize = fontSize, .autoSize = TextFieldAutoSize::VERTICAL});
}

} // namespace

void DefaultAchmntRollOver::setOffsetX(int offset) { classState<RollOverLayout>().offsetX = offset; }

void DefaultAchmntRollOver::setOffsetY(int offset) { classState<RollOverLayout>().offsetY = offset; }

void DefaultAchmntRollOver::setMaxWidth(int width) { classState<RollOverLayout>().maxWidth = width; }

void DefaultAchmntRollOver::setSpacingY(int spacing) { classState<RollOverLayout>().spacingY = spacing; }

// The placeholder texts stand until the setters replace them. All four fields must exist before
// resetGraphic, which uses them without a null check.
void DefaultAchmntRollOver::construct() {
    Sprite::construct();
    rewardLabelTF_ = addChild(makeRewardField("Reward:", HAlign::LEFT));
    rewardTF_ = addChild(makeRewardField("$0", HAlign::RIGHT));
    titleTF_ = addChild(makeGrowingField("Title", 13));
    descriptionTF_ = addChild(makeGrowingField("description", 10));
    initialize();
    resetGraphic();
}

void DefaultAchmntRollOver::setAchievement(const Ref<IAchievement>& achievement) {
    achievement_ = achievement;
    // Null drops the achievement but leaves the last texts standing.
    if (!achievement_) return;
    setTitle(achievement_->title());
    setDescription(achievement_->description());
}

void DefaultAchmntRollOver::setReward(const std::string& reward) {
    rewardTF_->setText(reward);
    resetGraphic();
}

void DefaultAchmntRollOver::setTitle(const std::string& title) {
    titleTF_->setText(title);
    resetGraphic();
}

void DefaultAchmntRollOver::setDescription(const std::string& description) {
    descriptionTF_->setText(description);
    resetGraphic();
}

void DefaultAchmntRollOver::setBackground(const Ref<Scale9Image>& image) {
    background_ = image;
    // Index 0 keeps the image behind the fields. Its size is set by the next resetGraphic, which
    // follows by itself when this is called from initialize().
    addChildAt(image, 0);
}

void DefaultAchmntRollOver::resetGraphic() {
    const RollOverLayout& layout = classState<RollOverLayout>();
    // Widths are set before any height is read, since wrapping decides how tall the text becomes.
    // With the defaults each field is 124 - 2 * 5 = 114 wide.
    for (TextField* field : {rewardLabelTF(), rewardTF(), titleTF(), descriptionTF()}) {
        field->setWidth(layout.maxWidth - 2 * layout.offsetX);
        field->setX(layout.offsetX);
    }
    // A title at 5 whose text is 16 high puts the description at 5 + 16 + 5 = 26.
    const auto below = [&](const TextField& field) { return field.y() + field.textBounds().height + layout.spacingY; };
    titleTF_->setY(layout.offsetY);
    descriptionTF_->setY(below(*titleTF_));
    for (TextField* field : {rewardLabelTF(), rewardTF()}) {
        field->setY(below(*descriptionTF_));
        field->setVisible(showReward);
    }
    // A hidden reward row takes no room: the background then ends below the description.
    const TextField& lowest = showReward ? *rewardLabelTF_ : *descriptionTF_;
    if (background_) background_->setSize(layout.maxWidth, lowest.y() + lowest.height() + layout.offsetY);
}

} // namespace ruze
