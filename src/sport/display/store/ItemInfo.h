#pragma once

#include "sport/Prelude.h"

#include <string>

namespace sport {

/// The picture of one row of a store: an icon and a title on a panel, and a price in a box beside it.
class ItemInfo final : public Sprite {
public:
    ItemInfo(const Ref<Texture>& icon, const std::string& title, const std::string& price);

    [[nodiscard]] const std::string& title() const { return title_->text(); }
    void setTitle(const std::string& title);
    [[nodiscard]] const std::string& price() const { return price_->text(); }
    void setPrice(const std::string& price);
    /// An icon that is taller than the panel is scaled down to it.
    void setIcon(const Ref<Texture>& texture);

private:
    void construct() override;

    Ref<Image> background_;
    Ref<Image> icon_;
    Ref<TextField> title_;
    Ref<TextField> price_;
};

} // namespace sport
