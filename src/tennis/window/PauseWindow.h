#pragma once

#include "ruze/window/ExternalWindow.h"
#include "tennis/Prelude.h"

namespace ruze {
class Button;
}

namespace tennis {

/// A pause with a resume button and a sound switch. A touch beside the buttons resumes too.
class PauseWindow final : public ruze::ExternalWindow {
public:
    static constexpr const char* PAUSE_WINDOW = "PAUSE_WND";

    /// For the first `delay` seconds no touch resumes.
    explicit PauseWindow(double delay, Value params = {});

private:
    void initialize() override;
    void onDispose() override;
    void allowResuming(bool allow);

    Ref<ruze::Button> resumeBtn_;
    Timer timer_{0, 1};
};

} // namespace tennis
