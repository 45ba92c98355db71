/*
 * Draws the rows of the server and player lists and turns a touch on a row into a selection. The
 * common renderer owns the label, the background image and the tracked touch. Its two subclasses
 * fill these in commitData from the row's record, and blank them when the record or the owning
 * list is absent. The owner keeps the selection: a touch only sets its index.
 */
#include "network/managed/setup/graphic/ListItemRenderers.h"

#include "network/managed/setup/messages/ServerInfo.h"
#include "network/managed/setup/messages/SlotInfo.h"
#include "sport/assets/FontLib.h"

namespace network {
namespace {

constexpr const char* FREE = "Free";
constexpr const char* AWAY = "Away";
constexpr const char* READY = "Ready";
/// From the right and bottom edges of the row.
constexpr double STATE_MARGIN = 2;
// Fixed, so the state text keeps its place whatever the row's width.
constexpr double STATE_WIDTH = 60;
constexpr double LABEL_PADDING = 6;

Ref<TextField> makeLabel(HAlign align) {
    const sport::TextFormat& format = sport::FontLib::serverListBFTF();
    const auto label = make<TextField>(TextField::Params{
        .fontName = format.fontName,
        .fontSize = format.fontSize,
        .color = format.color,
        .hAlign = align,
        .autoScale = true,
    });
    // The label takes no touches itself, leaving them to the row.
    label->setTouchable(false);
    return label;
}

} // namespace

ServerRow::ServerRow(Ref<Texture> bkgTexture, Ref<Texture> bkgSelectedTexture, ServerInfo* server)
    : bkgTexture(std::move(bkgTexture)), bkgSelectedTexture(std::move(bkgSelectedTexture)), server(server) {}

PlayerRow::PlayerRow(Ref<Texture> bkgTexture, SlotInfo* slot) : bkgTexture(std::move(bkgTexture)), slot(slot) {}

// The common row

void NetworkListItemRenderer::construct() {
    ListItemRenderer::construct();
    label_ = addChild(makeLabel(HAlign::LEFT));
    addEventListener(TouchEvent::TOUCH, this, &NetworkListItemRenderer::onTouch);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &NetworkListItemRenderer::onRemovedFromStage);
}

void NetworkListItemRenderer::onDispose() {
    disposeAndReset(label_);
    disposeAndReset(background_);
    ListItemRenderer::onDispose();
}

// Lays the row out again only when the inset really changes.
void NetworkListItemRenderer::setInset(double inset) {
    if (inset == inset_) return;
    inset_ = inset;
    layoutRow();
}

// Forgetting the touch keeps one that began before the row was disabled from selecting it after it
// is enabled again.
void NetworkListItemRenderer::setEnabled(bool enabled) {
    ListItemRenderer::setEnabled(enabled);
    if (!enabled) touchID_ = -1;
}

// In a row of 200 by 40 with an inset of 4, the label starts at x 10 and measures 180 by 32. The
// lower limit of 0 keeps tiny rows from getting negative sizes. The background is only moved, not
// resized.
void NetworkListItemRenderer::layoutRow() {
    label_->setPosition(inset_ + LABEL_PADDING, inset_);
    label_->setWidth(std::max(0.0, rowWidth() - 2 * (inset_ + LABEL_PADDING)));
    label_->setHeight(std::max(0.0, rowHeight() - 2 * inset_));
    if (background_) background_->setPosition(inset_, inset_);
}

void NetworkListItemRenderer::showBackground(const Ref<Texture>& texture) {
    if (!texture) {
        disposeAndReset(background_);
        return;
    }
    if (!background_) {
        background_ = make<Image>(texture);
        // Index 0 puts the image behind the label, which was added earlier.
        addChildAt(background_, 0);
    } else {
        background_->setTexture(texture);
    }
    background_->setPosition(inset_, inset_);
}

void NetworkListItemRenderer::setLabelText(const std::string& text) { label_->setText(text); }

void NetworkListItemRenderer::cancelTouch() { touchID_ = -1; }

// Selects the row only if the touch that began on it also ends inside it. touchID_ holds that
// touch, or -1 for none, so other fingers are ignored. The right and bottom limits are exclusive:
// in a row 200 wide, x 199 counts and 200 does not.
void NetworkListItemRenderer::onTouch(TouchEvent& event) {
    if (!isEnabled()) {
        touchID_ = -1;
        return;
    }
    if (const Touch* began = event.getTouch(this, TouchPhase::BEGAN)) touchID_ = began->id();
    if (touchID_ < 0) return;
    for (const Touch& touch : event.touches()) {
        if (touch.id() != touchID_ || touch.phase() != TouchPhase::ENDED) continue;
        touchID_ = -1;
        const Point point = touch.getLocation(this);
        if (point.x >= 0 && point.y >= 0 && point.x < rowWidth() && point.y < rowHeight() && owner())
            owner()->setSelectedIndex(owner()->indexOf(data()));
        return;
    }
}

void NetworkListItemRenderer::onRemovedFromStage(Event& /*event*/) { touchID_ = -1; }

// The server row

ServerRow* ServerListItemRenderer::row() const { return dynamic_cast<ServerRow*>(data()); }

void ServerListItemRenderer::setSelected(bool selected) {
    if (ServerRow* record = row()) {
        const Ref<Texture>& texture = selected ? record->bkgSelectedTexture : record->bkgTexture;
        // A missing texture keeps the present background here, whereas commitData would take the
        // image away.
        if (texture) showBackground(texture);
    }
    NetworkListItemRenderer::setSelected(selected);
}

void ServerListItemRenderer::commitData() {
    ServerRow* record = row();
    if (!record || !owner()) {
        showBackground(nullptr);
        setLabelText("");
        return;
    }
    setLabelText(record->server->name);
    // Reads the selection again, so a renderer given another record shows the right background.
    showBackground(isSelected() ? record->bkgSelectedTexture : record->bkgTexture);
}

// The player row

void PlayersListItemRenderer::construct() {
    NetworkListItemRenderer::construct();
    stateLabel_ = addChild(makeLabel(HAlign::RIGHT));
}

void PlayersListItemRenderer::onDispose() {
    disposeAndReset(stateLabel_);
    NetworkListItemRenderer::onDispose();
}

void PlayersListItemRenderer::commitData() {
    auto* record = dynamic_cast<PlayerRow*>(data());
    if (!record || !owner()) {
        showBackground(nullptr);
        setLabelText("");
        stateLabel_->setText("");
        return;
    }
    const SlotInfo& slot = *record->slot;
    setLabelText(slot.name.empty() ? FREE : slot.name);
    // Away outranks ready: a slot with both flags shows "Away", and one with neither shows
    // nothing.
    stateLabel_->setText(slot.away ? AWAY : slot.ready ? READY : "");
    showBackground(record->bkgTexture);
}

// In a row of 200 by 40 with an inset of 4, the state label starts at x 200 - 4 - 2 - 60 = 134 and
// is 40 - 8 - 2 = 30 high. It thus ends at 194 and 34, 2 short of the inset edges at 196 and 36.
void PlayersListItemRenderer::layoutRow() {
    NetworkListItemRenderer::layoutRow();
    // The row's visible edges are those of its background, inside the inset.
    stateLabel_->setWidth(STATE_WIDTH);
    stateLabel_->setHeight(std::max(0.0, rowHeight() - 2 * inset() - STATE_MARGIN));
    stateLabel_->setVAlign(VAlign::BOTTOM);
    stateLabel_->setPosition(rowWidth() - inset() - STATE_MARGIN - STATE_WIDTH, inset());
}

} // namespace network
