/*
 * Turns connect() and close() into status events on a later turn. A close() that arrives before
 * the posted connect has run cancels it, and then neither event is sent.
 */
#include "platform/net/PeerConnection.h"

#include "platform/core/Turn.h"

namespace platform {

void PeerConnection::connect() {
    wanted_ = true;
    Turn::post({this, [this] {
                    if (!wanted_ || connected_) return;
                    connected_ = true;
                    onStatus_Sig.dispatch(PeerStatus::CONNECT_SUCCESS, nullptr);
                }});
}

void PeerConnection::close() {
    wanted_ = false;
    if (!std::exchange(connected_, false)) return;
    Turn::post({this, [this] { onStatus_Sig.dispatch(PeerStatus::CONNECT_CLOSED, nullptr); }});
}

} // namespace platform
