#pragma once

#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <vector>

namespace platform {

class ListControl;
class Quad;
class ScrollPane;

/// One row of a `ListControl`: it shows one item of the list's collection, and may be selected. A renderer keeps its
/// item by identity, so that a refreshed row shows the item as it now is.
class ListItemRenderer : public Sprite {
public:
    [[nodiscard]] Object* data() const { return data_.get(); }
    /// Null takes the item away. The row is drawn again either way.
    void setData(Object* data);
    [[nodiscard]] ListControl* owner() const { return owner_.get(); }
    void setOwner(ListControl* owner);
    [[nodiscard]] bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] double rowWidth() const { return rowWidth_; }
    [[nodiscard]] double rowHeight() const { return rowHeight_; }
    void setRowSize(double width, double height);

    /// Draws the row again from its item.
    virtual void commitData() {}
    /// Places the row's parts in its size.
    virtual void layoutRow() {}
    /// A touch that began on the row has become a drag of the list: the row must not take it as a tap.
    virtual void cancelTouch() {}

private:
    Ref<Object> data_;
    Weak<ListControl> owner_;
    double rowWidth_ = 0;
    double rowHeight_ = 0;
    bool selected_ = false;
    bool enabled_ = true;
};

/// A vertical list of rows over a collection of items, with at most one selected. Rows are made by the list's factory,
/// one for each item, and refreshed in place when their item changes. When there are more than fit, the list is dragged
/// to reach the others, and at rest it shows whole rows only.
class ListControl : public Sprite {
public:
    using RendererFactory = std::function<Ref<ListItemRenderer>()>;

    struct Params {
        double width = 150;
        double height = 170;
        double rowHeight = 25;
        /// None when there is no background.
        std::optional<Color> background{};
        RendererFactory itemRenderer{};
    };

    /// The selected item changed.
    Signal<> onChange_Sig;

    explicit ListControl(Params params);

    [[nodiscard]] std::size_t size() const { return items_.size(); }
    [[nodiscard]] Object* itemAt(std::size_t index) const { return items_.at(index); }
    /// -1 when the item is not listed.
    [[nodiscard]] int indexOf(const Object* item) const;
    void addItem(Object* item);
    /// Also takes away the selection that was on it.
    void removeItem(const Object* item);
    /// Draws the row of that item again.
    void updateItem(const Object* item);
    void removeAll();

    [[nodiscard]] int selectedIndex() const { return selectedIndex_; }
    /// -1 selects nothing; an index that is not listed too.
    void setSelectedIndex(int index);
    [[nodiscard]] Object* selectedItem() const;

    [[nodiscard]] bool isEnabled() const { return enabled_; }
    /// A disabled list keeps its items, its place and its look, and takes no touches.
    void setEnabled(bool enabled);

    /// What moves the rows, and tells which lie in sight.
    [[nodiscard]] ScrollPane& scrollPane() const { return *pane_; }

    [[nodiscard]] ListItemRenderer* rendererAt(std::size_t index) const { return renderers_.at(index); }
    /// Places every row.
    void layout();

protected:
    void construct() override;
    void onDispose() override;

private:
    void onDragStart();

    Params params_;
    Ref<Quad> background_;
    Ref<ScrollPane> pane_;
    std::vector<Ref<Object>> items_;
    std::vector<Ref<ListItemRenderer>> renderers_;
    int selectedIndex_ = -1;
    bool enabled_ = true;
};

} // namespace platform
