/*
 * Decides at launch whether to ask the player for a rating, from counts, days and answers kept in
 * a store. Each launch is counted first and then tested against the configured minimums; if the
 * prompt is due, the day is saved and a view with three choices opens. Rating silences the prompt
 * for the current version, refusal silences it for good, and declining leaves it to the waiting
 * time.
 */
#include "platform/services/local/LocalRatePrompt.h"

#include "platform/runtime/Runtime.h"
#include "platform/services/ServiceError.h"
#include "platform/services/local/PromptView.h"
#include "platform/storage/LocalStore.h"

#include <chrono>

namespace platform {
namespace {

constexpr const char* LAUNCHES = "launches";
constexpr const char* EVENTS = "events";
constexpr const char* FIRST_DAY = "firstDay";
constexpr const char* ASKED_DAY = "askedDay";
constexpr const char* RATED_VERSION = "ratedVersion";
constexpr const char* NEVER = "never";
constexpr int NOT_CREATED_ERROR = 1;

double daysSinceEpoch() {
    // Fractions are kept, so 36 hours count as 1.5 days.
    return std::chrono::duration<double, std::chrono::days::period>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

LocalRatePrompt::LocalRatePrompt(Calendar today)
    : today_(today ? std::move(today) : daysSinceEpoch), store_(LocalStore::open("__local_rating")) {}

bool LocalRatePrompt::didRateCurrentVersion() const {
    return config_ && store_->data()[RATED_VERSION].optionalText() == config_->version;
}

void LocalRatePrompt::countEvent() { count(EVENTS); }

void LocalRatePrompt::onLaunch() {
    if (!config_) throw ServiceError(NOT_CREATED_ERROR, "The rate prompt has not been created");
    // Counting comes before the test, so the present launch is included: with minLaunches at 3,
    // the third launch can ask.
    count(LAUNCHES);
    if (!store_->data()[FIRST_DAY].isNumber()) remember(FIRST_DAY, today_());
    if (view_ || !isDue()) return;

    // Saved before the view opens, so the waiting time runs from the asking, whatever the player
    // answers.
    remember(ASKED_DAY, today_());
    using Role = ServiceView::Role;
    view_ = make<PromptView>(PromptView::Params{
        .title = config_->title,
        .message = config_->message,
        .choices = {{Role::CONFIRM, config_->rateLabel, {this, &LocalRatePrompt::rate}},
                    {Role::CANCEL, config_->declineLabel, {this, [this] { onLaterSelected_Sig.dispatch(); }}},
                    {Role::NEVER, config_->neverLabel, {this, &LocalRatePrompt::refuse}}}});
}

// Reads config_ without a check, so it may be called only once onLaunch has made sure of it.
bool LocalRatePrompt::isDue() const {
    const Value& saved = store_->data();
    if (saved[NEVER].boolOr(false) || didRateCurrentVersion()) return false;
    // One reading serves both comparisons. A missing first day counts as 0 days ago, and a missing
    // asked day as infinitely long ago, which passes any finite wait. From day 100.25 to 103 is
    // 2.75 days, too few for a minimum of 3.
    const double today = today_();
    return saved[LAUNCHES].numberOr(0) >= config_->minLaunches && saved[EVENTS].numberOr(0) >= config_->minEvents &&
           today - saved[FIRST_DAY].numberOr(today) >= config_->minDays &&
           today - saved[ASKED_DAY].numberOr(-HUGE_VAL) >= config_->daysBeforeAskingAgain;
}

void LocalRatePrompt::count(const char* key) { remember(key, store_->data()[key].numberOr(0) + 1); }

void LocalRatePrompt::remember(const char* key, const Value& value) {
    store_->data().set(key, value);
    // Each change is flushed at once rather than left for a later save.
    store_->flush();
}

void LocalRatePrompt::rate() {
    remember(RATED_VERSION, config_->version);
    if (!config_->storeLink.empty()) Runtime::current().openUrl(config_->storeLink);
    onRateSelected_Sig.dispatch();
}

void LocalRatePrompt::refuse() {
    remember(NEVER, true);
    onNeverSelected_Sig.dispatch();
}

} // namespace platform
