/*
 * Plays the part of an online game service with two local stores, one for unlocked achievements
 * and one for best scores. The game first describes its achievements; the saved unlocks are laid
 * over that description whenever the list is loaded or shown. Results of loading, unlocking and
 * submitting are posted through Turn, while the views report through their button callbacks. A
 * weak reference to the current view keeps the sign-in prompt and the two lists from opening over
 * one another.
 */
#include "platform/services/local/LocalGameService.h"

#include "platform/core/Turn.h"
#include "platform/services/local/ListView.h"
#include "platform/services/local/PromptView.h"
#include "platform/storage/LocalStore.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {

using Role = ServiceView::Role;

LocalGameService::LocalGameService()
    : unlocks_(LocalStore::open("__local_achievements")), scores_(LocalStore::open("__local_scores")) {}

void LocalGameService::signIn() {
    // A request made while a view is still up is dropped without any signal.
    if (view_) return;
    view_ = make<PromptView>(
        PromptView::Params{.title = "Local profile",
                           .message = "Sign in to keep a list of your achievements and best scores in your save file.",
                           .choices = {{Role::CONFIRM, "Sign in", {this, &LocalGameService::onSignInConfirmed}},
                                       {Role::CANCEL, "Not now", {this, [this] { onSignInFailed_Sig.dispatch(); }}}}});
}

void LocalGameService::onSignInConfirmed() {
    signedIn_ = true;
    onSignInSucceeded_Sig.dispatch();
}

// Works on a copy, so described_ keeps the states the game gave and the store remains the record
// of what was unlocked here.
OnlineAchievements LocalGameService::achievements() const {
    OnlineAchievements list = described_;
    for (OnlineAchievement& achievement : list)
        if (unlocks_->data()[achievement.id].boolOr(false)) achievement.state = OnlineAchievement::State::UNLOCKED;
    return list;
}

void LocalGameService::loadAchievements() {
    // The list is built when the posted callback runs, so it includes unlocks made after this call
    // but before then.
    Turn::post({this, [this] { onAchievementsLoaded_Sig.dispatch(achievements()); }});
}

void LocalGameService::unlockAchievement(const std::string& id) {
    // An id that was not described writes nothing to the store, and its failure is posted in the
    // same way as a success.
    const bool known = std::ranges::count(described_, id, &OnlineAchievement::id) > 0;
    if (known) {
        unlocks_->data().set(id, true);
        unlocks_->flush();
    }
    Turn::post({this, [this, id, known] { (known ? onUnlockSucceeded_Sig : onUnlockFailed_Sig).dispatch(id); }});
}

void LocalGameService::submitScore(const std::string& leaderboardID, int score) {
    // With 120 saved, a score of 90 leaves 120. A board without a saved integer falls back to the
    // new score itself.
    scores_->data().set(leaderboardID, std::max(score, scores_->data()[leaderboardID].intOr(score)));
    scores_->flush();
    // Listeners get the score that was submitted, even when the saved best is higher.
    Turn::post({this, [this, leaderboardID, score] { onScoreSubmitted_Sig.dispatch(leaderboardID, score); }});
}

void LocalGameService::showAchievements() {
    if (view_) return;
    std::vector<ListView::Row> rows;
    for (const OnlineAchievement& achievement : achievements()) {
        const bool unlocked = achievement.state == OnlineAchievement::State::UNLOCKED;
        rows.push_back({unlocked ? "achiev_bg1" : "achiev_bg2", achievement.title, achievement.description, unlocked});
    }
    // Unlocked rows move to the front and both groups keep their order. The returned iterator
    // marks the first locked row, so its distance from the start is the number unlocked, as in "3
    // of 8".
    const auto firstLocked =
        std::stable_partition(rows.begin(), rows.end(), [](const ListView::Row& row) { return row.highlighted; });
    view_ = make<ListView>(
        ListView::Params{.title = fmt::format("Achievements: {} of {}", firstLocked - rows.begin(), rows.size()),
                         .rows = rows,
                         .emptyText = "This game has no achievements.",
                         .onClosed = {this, [this] { onAchievementsViewDismissed_Sig.dispatch(); }}});
}

void LocalGameService::showLeaderboards(const std::optional<std::string>& leaderboardID) {
    if (view_) return;
    std::vector<ListView::Row> rows;
    // Without a requested board, value_or compares each name with itself and so lets all of them
    // through. Entries that are not integers are skipped.
    for (const auto& [board, best] : scores_->data().asMap())
        if (best.isInt() && board == leaderboardID.value_or(board))
            rows.push_back({"medal_gold", board, fmt::format("Best score: {}", best.asInt())});
    view_ = make<ListView>(ListView::Params{.title = "Leaderboards",
                                            .rows = rows,
                                            .emptyText = "No scores have been recorded.",
                                            .onClosed = {this, [this] { onLeaderboardViewDismissed_Sig.dispatch(); }}});
}

} // namespace platform
