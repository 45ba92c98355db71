/*
 * Shares a picture of the stage or sends an invitation through the social network, logging the
 * player in first if needed. Each request carries on in the login's success callback, and a
 * finished post or dialog is announced by the matching signal. A failed login ends the request
 * without one.
 */
#include "sport/utils/SocialShare.h"

#include "platform/services/Services.h"
#include "platform/services/SocialNetwork.h"
#include "sport/utils/FacebookLogin.h"

#include <memory>

namespace sport {
namespace {

using Outcome = platform::SocialNetwork::Outcome;

platform::SocialNetwork& network() { return platform::Services::socialNetwork(); }

/// Only a request's first answer counts, however often the network repeats itself.
Callback<Outcome> signalOnSuccess(SocialShare* owner, const Signal<>& signal) {
    return {owner, [&signal, answered = std::make_shared<bool>()](Outcome outcome) {
                // The flag starts false and is set by the first answer, whatever it is. A
                // cancelled answer followed by FINISHED therefore dispatches nothing, and neither
                // does a second FINISHED.
                if (!std::exchange(*answered, true) && outcome == Outcome::FINISHED) signal.dispatch();
            }};
}

} // namespace

bool SocialShare::isSupported() { return network().isSupported(); }

void SocialShare::shareScreen(const SharePicture& picture) {
    if (!isSupported() || !network().isAvailable()) return;
    // The picture is taken before the login, so it shows the stage as it was when sharing was
    // asked for. It is kept in a field because postPhoto may run much later.
    sharePhoto_ = picture.capture();
    FacebookLogin::requestLoginWithCallbacks({this, &SocialShare::postPhoto});
}

void SocialShare::postPhoto() { network().postPhoto("", sharePhoto_, signalOnSuccess(this, onPosted_Sig)); }

void SocialShare::invite(std::string title, std::string storeLink) {
    FacebookLogin::requestLoginWithCallbacks(
        {this, [this, title = std::move(title), link = std::move(storeLink)] { showInvite(title, link); }});
}

void SocialShare::showInvite(const std::string& title, const std::string& storeLink) {
    network().showRequestDialog({.message = INVITATION_MESSAGE, .title = title, .link = storeLink},
                                signalOnSuccess(this, onInvited_Sig));
}

} // namespace sport
