#pragma once

#include "network/Prelude.h"
#include "platform/display/ListControl.h"

namespace network {

class NetworkListItemRenderer;

/// The common part of the set-up lists: their size, a dark background, and rows of the same height, each drawn by an
/// inset renderer over a record of the network.
class NetworkList : public platform::ListControl {
public:
    static constexpr double WIDTH = 150;
    static constexpr double HEIGHT = 170;
    static constexpr double INSET = 3;
    /// A row's background.
    static constexpr int ROW_WIDTH = 144;
    static constexpr int ROW_HEIGHT = 25;
    /// From the top of one row to the top of the next.
    static constexpr double ROW_STEP = ROW_HEIGHT + INSET;

protected:
    using RowRendererFactory = std::function<Ref<NetworkListItemRenderer>()>;

    explicit NetworkList(const RowRendererFactory& makeRenderer);

    /// A plain background of the row's size.
    [[nodiscard]] static Ref<Texture> rowTexture(Color color);

    /// The listed row of that kind whose record is this one, or null.
    template <class Row, class Record>
    [[nodiscard]] Object* rowOf(const Record& record, Ref<Record> Row::*field) const {
        for (std::size_t i = 0; i < size(); ++i)
            if (const auto* row = dynamic_cast<const Row*>(itemAt(i)); row && (row->*field).get() == &record)
                return itemAt(i);
        return nullptr;
    }
};

} // namespace network
