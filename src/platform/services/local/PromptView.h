#pragma once

#include "platform/services/local/ServiceView.h"

namespace platform {

/// A message with a row of buttons. A choice closes the view and then acts; the back key chooses the one that cancels,
/// or else the first.
class PromptView final : public ServiceView {
public:
    struct Params {
        std::string title;
        std::string message;
        std::vector<Choice> choices;
        /// Shown small above the message.
        Ref<Texture> picture{};
        /// Shown in a box below the message: a file's path, a text to be copied.
        std::string quotation{};
    };

    explicit PromptView(Params params) : params_(std::move(params)) {}

private:
    void construct() override;
    void onBackKey() override;
    void choose(const Callback<>& action);
    /// Each answers the y below what it has added.
    double addPicture(double panelWidth, double y);
    double addQuotation(double panelWidth, double y);

    Params params_;
};

} // namespace platform
