/*
 * Passes requests to the platform's game service and folds the service's separate success and
 * failure signals into single result signals that start with a bool. Unlock, load, sync and score
 * requests check the connection first and report a refusal through the same signal that carries
 * their later result. A linked manager feeds in unlocks as they happen, while a sync loads the
 * service's list and sends what it lacks. One instance may exist at a time, and class state keeps
 * track of it.
 */
#include "ruze/mobile/android/GoogleGamesUtils.h"

#include "platform/services/Services.h"
#include "ruze/display/Button.h"
#include "ruze/unlockables/AchievementManager.h"

namespace ruze {
namespace {

using platform::OnlineAchievement;
using platform::OnlineAchievements;

// The weak reference finds whichever instance exists, even one that other code constructed and
// owns. Only an instance made by getInstance() is kept alive here, through the strong reference.
struct Singleton {
    Weak<GoogleGamesUtils> instance;
    Ref<GoogleGamesUtils> madeOnDemand;
};

std::string onlineID(const IAchievement& achievement) { return achievement.androidID().value_or(""); }

} // namespace

GoogleGamesUtils& GoogleGamesUtils::getInstance() {
    Singleton& singleton = classState<Singleton>();
    // The constructor itself fills in singleton.instance, so the dereference below is valid once
    // make() returns.
    if (!singleton.instance) singleton.madeOnDemand = make<GoogleGamesUtils>();
    return *singleton.instance;
}

GoogleGamesUtils::GoogleGamesUtils(int /*maxSignInAttempts*/) : service_(&platform::Services::gameService()) {
    if (classState<Singleton>().instance) throw Error("Only one instance of GoogleGamesUtils class allowed!");
    classState<Singleton>().instance = this;
    // On an unsupported service nothing is subscribed, and the result signals then fire only from
    // the refusals dispatched directly in this class.
    if (service_->isSupported()) listenToService();
}

void GoogleGamesUtils::listenToService() {
    using ID = const std::string&;
    platform::GameService& service = *service_;
    service.onUnlockSucceeded_Sig.add(this, [this](ID id) { onAchievementUnlockResult_Sig.dispatch(true, id); });
    service.onUnlockFailed_Sig.add(this, [this](ID id) { onAchievementUnlockResult_Sig.dispatch(false, id); });
    service.onSignInSucceeded_Sig.add(this, [this] { onSignInResult_Sig.dispatch(true); });
    service.onSignInFailed_Sig.add(this, [this] { onSignInResult_Sig.dispatch(false); });
    service.onScoreSubmitted_Sig.add(this,
                                     [this](ID id, int score) { onSubmitScoreResult_Sig.dispatch(true, id, score); });
    service.onScoreSubmitFailed_Sig.add(
        this, [this](ID id, int score) { onSubmitScoreResult_Sig.dispatch(false, id, score); });
    service.onAchievementsLoaded_Sig.add(
        this, [this](const OnlineAchievements& list) { onAchievementLoadResult_Sig.dispatch(true, &list); });
    service.onAchievementsLoadFailed_Sig.add(this, [this] { onAchievementLoadResult_Sig.dispatch(false, nullptr); });
    service.onSignedOut_Sig.add(this, [this] { onSignedOut_Sig.dispatch(); });
    service.onAchievementsViewDismissed_Sig.add(this, [this] { onViewClosed_Sig.dispatch(); });
    service.onLeaderboardViewDismissed_Sig.add(this, [this] { onViewClosed_Sig.dispatch(); });
}

bool GoogleGamesUtils::connected() const { return service_->isSupported() && service_->isSignedIn(); }

Ref<Button> GoogleGamesUtils::getSignInButton() {
    if (!service_->isSupported()) return nullptr;
    const auto button = make<Button>(Button::Params{.releaseCallback = {this, &GoogleGamesUtils::signIn}});
    button->setOverStateEnabled(false);
    return button;
}

// When no sign-in is started, connected() supplies the answer: true for a player who is signed in
// already, false for an unsupported service.
void GoogleGamesUtils::signIn() {
    if (service_->isSupported() && !service_->isSignedIn())
        service_->signIn();
    else
        onSignInResult_Sig.dispatch(connected());
}

void GoogleGamesUtils::linkAchievementManager(AchievementManager* manager) {
    manager_ = manager;
    manager_->onAchievementUnlocked_Sig.add(this, &GoogleGamesUtils::onAchUnlocked);

    // Achievements without an online id are left out of the description, because the service could
    // not match them to anything.
    OnlineAchievements mirrored;
    for (const Ref<IAchievement>& achievement : manager_->achievements())
        if (const std::string id = onlineID(*achievement); !id.empty())
            mirrored.push_back({.id = id, .title = achievement->title(), .description = achievement->description()});
    service_->describeAchievements(mirrored);
}

// Testing the connection before calling unlockAchievement() means that an unlock made while signed
// out answers false without dispatching a failure. A later sync can still send it, since that
// reads the unlocked state from the manager.
bool GoogleGamesUtils::onAchUnlocked(IAchievement& achievement) {
    return connected() && !onlineID(achievement).empty() && unlockAchievement(onlineID(achievement));
}

bool GoogleGamesUtils::unlockAchievement(const std::string& androidID) {
    if (!connected()) {
        onAchievementUnlockResult_Sig.dispatch(false, androidID);
        return false;
    }
    service_->unlockAchievement(androidID);
    return true;
}

bool GoogleGamesUtils::syncAchievementsToGoogle() {
    if (!connected()) {
        onSyncToGoogleResult_Sig.dispatch(false, nullptr);
        return false;
    }
    // The listener must be in place before the load is requested, as the load's result is what
    // drives finishSync(). It is added for one dispatch, so later plain loads do not start another
    // sync.
    onAchievementLoadResult_Sig.addOnce(this, &GoogleGamesUtils::finishSync);
    return loadAchievements();
}

// The list is null after a failed load, so loaded has to be tested before it is dereferenced.
// Given a locked entry, an unlocked entry and an incremental entry, all unlocked locally, only the
// first is sent.
void GoogleGamesUtils::finishSync(bool loaded, const OnlineAchievements* achievements) {
    if (loaded && manager_) {
        for (const OnlineAchievement& online : *achievements) {
            if (online.type == OnlineAchievement::Type::INCREMENTAL) continue;
            if (online.state == OnlineAchievement::State::UNLOCKED) continue;
            // An online id that the manager does not know gives null and is passed over.
            const IAchievement* local = manager_->findAchWithAndroidID(online.id);
            if (local && local->unlocked()) unlockAchievement(online.id);
        }
    }
    // Reports the list as it was loaded. The outcome of each unlock sent above arrives separately
    // through onAchievementUnlockResult_Sig.
    onSyncToGoogleResult_Sig.dispatch(loaded, achievements);
}

bool GoogleGamesUtils::loadAchievements() {
    if (!connected()) {
        onAchievementLoadResult_Sig.dispatch(false, nullptr);
        return false;
    }
    service_->loadAchievements();
    return true;
}

bool GoogleGamesUtils::submitScore(const std::string& leaderboardID, int score) {
    if (!connected()) {
        onSubmitScoreResult_Sig.dispatch(false, leaderboardID, score);
        return false;
    }
    service_->submitScore(leaderboardID, score);
    return true;
}

// A refusal shows only in the returned false; no signal is dispatched for it.
bool GoogleGamesUtils::displayAchievements() {
    if (!connected()) return false;
    service_->showAchievements();
    return true;
}

bool GoogleGamesUtils::displayLeaderBoards(const std::optional<std::string>& leaderboardID) {
    if (!connected()) return false;
    service_->showLeaderboards(leaderboardID);
    return true;
}

} // namespace ruze
