#pragma once

#include "platform/services/local/ServiceView.h"

namespace platform {

/// A list in pages of two columns.
class ListView final : public ServiceView {
public:
    struct Row {
        /// The name of one of the game's pictures.
        std::string icon;
        std::string title;
        std::string detail;
        bool highlighted = false;
    };

    struct Params {
        std::string title;
        std::vector<Row> rows;
        /// Stands in for the rows when there are none.
        std::string emptyText;
        Callback<> onClosed;
    };

    explicit ListView(Params params) : params_(std::move(params)) {}

private:
    void construct() override;
    void onBackKey() override { close(); }
    void close();
    [[nodiscard]] int numPages() const;
    /// Goes round at either end.
    void turnPage(int step);
    void addRow(const Row& row, const Rect& box);

    Params params_;
    Ref<Sprite> sheet_;
    int page_ = 0;
};

} // namespace platform
