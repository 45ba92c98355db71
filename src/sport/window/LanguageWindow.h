#pragma once

#include "sport/window/ChooserWindow.h"

namespace sport {

/// Lets the player pick the language among the packaged locales.
class LanguageWindow : public ChooserWindow {
public:
    static constexpr const char* LANGUAGE_WINDOW = "LANG_WND";

    /// The texture that the locale names as its flag, or "flag_default".
    [[nodiscard]] static Ref<Texture> flagOf(const std::string& locale);

    explicit LanguageWindow(double barrierAlpha = DEFAULT_BARRIER_ALPHA, Value params = {});

    /// A locale's id switches the language. Every other action, "close_WND" too, is left to the opener.
    bool doGameAction(const std::string& action, const Value& params = {}) override;

protected:
    void initialize() override;

private:
    std::vector<std::string> availableLanguages_;
    Ref<TextField> title_;
};

} // namespace sport
