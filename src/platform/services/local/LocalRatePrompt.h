#pragma once

#include "platform/services/RatePrompt.h"

#include <functional>
#include <optional>

namespace platform {

class LocalStore;
class PromptView;
class Value;

/// A prompt over the game, whose counts and answers are kept in the save file. Rating opens the store link.
class LocalRatePrompt final : public RatePrompt {
public:
    /// Answers the days since some fixed date.
    using Calendar = std::function<double()>;

    /// Without a calendar it follows the machine's.
    explicit LocalRatePrompt(Calendar today = nullptr);

    [[nodiscard]] bool isSupported() const override { return true; }
    void create(const Config& config) override { config_ = config; }
    [[nodiscard]] bool didRateCurrentVersion() const override;
    void countEvent() override;
    /// Throws `ServiceError` before `create`.
    void onLaunch() override;

private:
    [[nodiscard]] bool isDue() const;
    void count(const char* key);
    void remember(const char* key, const Value& value);
    void rate();
    void refuse();

    Calendar today_;
    Ref<LocalStore> store_;
    std::optional<Config> config_;
    Weak<PromptView> view_;
};

} // namespace platform
