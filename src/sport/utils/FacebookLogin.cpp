/*
 * Runs a login to the social network and reports its outcome through one of two callbacks. A
 * single shared request holds the callbacks and the pending flag, and listens to the network's
 * signals from just before logIn until the first outcome arrives.
 */
#include "sport/utils/FacebookLogin.h"

#include "platform/core/ClassState.h"
#include "platform/services/Services.h"
#include "platform/services/SocialNetwork.h"

#include <array>

namespace sport {
namespace {

using platform::Callback;

struct LoginRequest final : platform::Object {
    bool pending = false;
    Callback<> onSuccess;
    Callback<> onFail;

    void succeed() { finish(onSuccess); }
    void fail() { finish(onFail); }

    void finish(const Callback<>& callback) {
        // Listening stops before the callback runs, so a further notice from the network cannot
        // run a callback a second time.
        FacebookLogin::removeListeners();
        try {
            callback();
        } catch (...) {
            // Left pending, the request would refuse every later one.
            pending = false;
            throw;
        }
        // The flag is cleared only after the callback has returned. The callback is a reference to
        // a field of this request, and a new request accepted meanwhile would overwrite it while
        // it runs.
        pending = false;
    }
};

LoginRequest& request() { return platform::classState<LoginRequest>(); }
platform::SocialNetwork& network() { return platform::Services::socialNetwork(); }

// Logging out, cancelling and failing all count as failure and lead to the same callback.
std::array<platform::Signal<>*, 3> failureNotices() {
    return {&network().onLoggedOut_Sig, &network().onLoginCancelled_Sig, &network().onLoginFailed_Sig};
}

} // namespace

bool FacebookLogin::requestLoginWithCallbacks(Callback<> callbackOnSuccess, Callback<> callbackOnFail) {
    LoginRequest& login = request();
    if (login.pending) return false;
    login.onSuccess = std::move(callbackOnSuccess);
    login.onFail = std::move(callbackOnFail);

    // Being logged in is not enough: without the basic permission the login is still started.
    if (network().isLoggedIn() && network().isPermissionGranted(BASIC_PERMISSION)) {
        login.onSuccess();
        return true;
    }
    // The flag and the listeners are in place before logIn is called, so an answer given during
    // that call is not missed.
    login.pending = true;
    network().onLoggedIn_Sig.add(&login, &LoginRequest::succeed);
    for (platform::Signal<>* notice : failureNotices()) notice->add(&login, &LoginRequest::fail);
    network().logIn(BASIC_PERMISSION);
    return true;
}

void FacebookLogin::removeListeners() {
    network().onLoggedIn_Sig.removeAll(&request());
    for (platform::Signal<>* notice : failureNotices()) notice->removeAll(&request());
}

} // namespace sport
