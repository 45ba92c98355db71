#pragma once

#include "sport/window/QuestionWindow.h"
#include "tennis/Prelude.h"

namespace tennis {

/// Asks before a new cup takes the place of the saved one. It deletes nothing: whoever hears the yes does.
class DeleteCupConfirmWindow final : public sport::QuestionWindow {
public:
    static constexpr const char* DELETE_CUP_CONFIRM_WINDOW = "DeleteCupWindow";

    DeleteCupConfirmWindow();

private:
    void initialize() override;
};

} // namespace tennis
