/*
 * Shows a collection as rows in a scroll pane. items_ and renderers_ run in parallel: the same
 * index means the same entry in both, and selectedIndex_ points into them, so adding and removing
 * must keep all three in step. After such a change layout() places the rows and tells the pane how
 * many there are. construct() must have run before rows are added, as it makes the pane.
 */
#include "platform/display/ListControl.h"

#include "platform/display/Quad.h"
#include "platform/display/ScrollPane.h"

#include <algorithm>

namespace platform {

void ListItemRenderer::setData(Object* data) {
    data_ = data;
    // Runs for null too, so an override must cope with data() being null.
    commitData();
}

void ListItemRenderer::setOwner(ListControl* owner) { owner_ = owner; }

void ListItemRenderer::setRowSize(double width, double height) {
    // An unchanged size costs nothing, so layout() can call this for each row every time.
    if (width == rowWidth_ && height == rowHeight_) return;
    rowWidth_ = width;
    rowHeight_ = height;
    layoutRow();
}

ListControl::ListControl(Params params) : params_(std::move(params)) {}

void ListControl::construct() {
    Sprite::construct();
    // Added before the pane, so that it lies beneath the rows.
    if (params_.background) background_ = addChild(make<Quad>(params_.width, params_.height, *params_.background));
    pane_ = addChild(make<ScrollPane>(ScrollPane::Params{
        .width = params_.width,
        .height = params_.height,
        .step = params_.rowHeight,
    }));
    pane_->onDragStart_Sig.add(this, &ListControl::onDragStart);
}

void ListControl::onDispose() {
    removeAll();
    Sprite::onDispose();
}

int ListControl::indexOf(const Object* item) const {
    const auto found = std::ranges::find_if(items_, [item](const Ref<Object>& listed) { return listed.get() == item; });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ListControl::addItem(Object* item) {
    if (!item || !params_.itemRenderer) return;
    const Ref<ListItemRenderer> renderer = params_.itemRenderer();
    renderer->setOwner(this);
    renderer->setEnabled(enabled_);
    renderer->setRowSize(params_.width, params_.rowHeight);
    pane_->content().addChild(renderer);
    items_.emplace_back(item);
    renderers_.push_back(renderer);
    // Comes after the owner, state and size are set, so commitData() can use them.
    renderer->setData(item);
    layout();
}

void ListControl::removeItem(const Object* item) {
    const int index = indexOf(item);
    if (index < 0) return;
    const bool wasSelected = index == selectedIndex_;
    // Keeps the selection on the same item: with 3 selected, removing 1 makes it 2, and no change
    // is reported.
    if (index < selectedIndex_) --selectedIndex_;
    if (wasSelected) selectedIndex_ = -1;
    // Holds the row until it has been cleared and disposed, after the list has let go of it.
    const Ref<ListItemRenderer> renderer = renderers_[static_cast<std::size_t>(index)];
    renderers_.erase(renderers_.begin() + index);
    items_.erase(items_.begin() + index);
    renderer->setData(nullptr);
    renderer->removeFromParent(true);
    layout();
    if (wasSelected) onChange_Sig.dispatch();
}

void ListControl::updateItem(const Object* item) {
    const int index = indexOf(item);
    if (index >= 0) renderers_[static_cast<std::size_t>(index)]->commitData();
}

void ListControl::removeAll() {
    const bool hadSelection = selectedIndex_ >= 0;
    selectedIndex_ = -1;
    for (const Ref<ListItemRenderer>& renderer : renderers_) {
        renderer->setData(nullptr);
        renderer->removeFromParent(true);
    }
    renderers_.clear();
    items_.clear();
    // The pane is null if construct() has not run.
    if (pane_) pane_->setRows(0);
    if (hadSelection && !isDisposed()) onChange_Sig.dispatch();
}

void ListControl::setSelectedIndex(int index) {
    // With 3 items, an index of 3 becomes -1 and clears the selection.
    if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    for (std::size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->setSelected(static_cast<int>(i) == index);
    // Sent last, so that listeners find the index and the rows already updated.
    onChange_Sig.dispatch();
}

Object* ListControl::selectedItem() const {
    return selectedIndex_ < 0 ? nullptr : items_[static_cast<std::size_t>(selectedIndex_)].get();
}

void ListControl::setEnabled(bool enabled) {
    enabled_ = enabled;
    pane_->setEnabled(enabled);
    for (const Ref<ListItemRenderer>& renderer : renderers_) renderer->setEnabled(enabled);
}

void ListControl::onDragStart() {
    // The list does not track which row was touched, so it tells them all.
    for (const Ref<ListItemRenderer>& renderer : renderers_) renderer->cancelTouch();
}

void ListControl::layout() {
    for (std::size_t i = 0; i < renderers_.size(); ++i) {
        renderers_[i]->setRowSize(params_.width, params_.rowHeight);
        // With rows 25 high, the row at index 3 lies at 75.
        renderers_[i]->setPosition(0, static_cast<double>(i) * params_.rowHeight);
    }
    pane_->setRows(renderers_.size());
}

} // namespace platform
